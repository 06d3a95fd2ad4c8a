#pragma once
// The dress-up window: the outfit page (a tab per role, the role's outfits, a preview of the
// selected one) and the skin page (a floor drop-down, a tab per room of the floor, the room's
// wall-and-floor and door skins, previewed on the room in the preview scene). The detail panel
// shows the selected decoration's name, description, bonus and fragments and one action button:
// "获得" opens the get-more popup, "合成" mixes after a confirm, "换装" stages the choice. Choices are
// staged while the window is open and committed when it hides (behind the transition). The sell
// button opens the fragment sale with the spare pieces.
//
// Payload: empty (the lead's outfits), [std::vector<int>{1, role id}] or {2, floor id, room id}
// (DecorateLink). Raises RoomDresSelRoom [floor, room] and RoomDresPreview [room, decoration].

#include <array>
#include <vector>

#include "characters/DecorateLink.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class DecorateCell;
class DecorateRoleItem;
class DecorateRoomItem;
class DecorateRoleSelItem;
class DecorateRoomSelItem;
class RUpgradeAttItem;
class RUpgradeFloorItem;
class ProgressBar;
class UIRedPoint;

enum class DecorateViewType { None = 0, Role = 1, Room = 2 };

class DecorateView : public BaseView {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kPageSeconds = 0.3f;
    static constexpr float kLinkDelay = 0.31f;  // a room link selects its room after the page slide
    static constexpr float kFloorSeconds = 0.3f;
    static constexpr float kMixSeconds = 1.0f;  // the mix effect without clip data
    static constexpr int kCellCount = 6;
    static constexpr int kRoomTabCount = 6;
    static constexpr int kAttRows = 3;
    static constexpr float kHiddenY = -650;
    static constexpr float kRolePageX = -360, kRoomPageX = -1080;
    static constexpr int kMixGuideStep = 73000;  // shown when the tutorial skin's mix effect ends
    // The tutorial's targets: the skin-page tab, the action button (mix, then change) and the close.
    static constexpr int kRoomPageGuideStep = 72500, kMixBtnGuideStep = 72800, kWearBtnGuideStep = 73000,
                         kCloseGuideStep = 73100;
    static constexpr std::array<const char*, 8> _mixSpineName = {"amu", "tao", "luo", "dun", "anwei", "duo", "diban", "men"};
    static constexpr int _floorIdArr[5][4] = {{5, 4, 3, 2}, {5, 4, 3, 1}, {5, 4, 2, 1}, {5, 3, 2, 1}, {4, 3, 2, 1}};

    void OnOpen(const ViewData& data) override;

    void OnRoleBtnClick();
    void OnRoomBtnClick(bool loadRoom);
    void OnFloorSwitchBtnClick();
    void OnMsgBtnClick();
    void OnSellBtnClick();
    void ChangeType(DecorateViewType type, bool loadRoom);
    void ChangeRole(int roleId);
    void ChangeFloor(int floorId, bool changeRoom);
    void ChangeRoom(int roomId);

    DecorateViewType CurType() const { return _curType; }
    int RoleId() const { return _roleId; }
    int RoomId() const { return _roomId; }
    int FloorId() const { return _floorId; }
    DecorateCell* Selected() const;
    const std::vector<DecorateRoleItem*>& RoleItems() const { return _roleItemList; }
    const std::vector<DecorateRoomItem*>& WallItems() const { return _roomItemListWall; }
    const std::vector<DecorateRoomItem*>& DoorItems() const { return _roomItemListDoor; }
    std::string MixEffect() const { return _mixPlaying; }  // the mix effect playing, "" when none

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    void SlideIn();
    void OnRoleSelClickCB(int roleId);
    void OnRoomSelClickCB(int roomId);
    void OnFloorSelClickCB(int floorId);
    void OnCellClick(DecorateCell* cell);
    void ShowDetail(DecorateCell& cell);
    void RefreshMsgBtn(DecorateCell& cell);
    void RefreshFragamentMsg(DecorateCell& cell);
    void ShowPreviewFigure(int decorateId);
    void PlayMix(const std::string& clip);
    void OnMixEnd();
    void RefreshDots();
    void ShowPages(bool role, bool room);
    void CloseFloorList(bool animate);
    int ShownFloorTabs() const;

    // Frame and pages.
    engine::Node* MainNode = nullptr;
    engine::Node* BgMsgNode = nullptr;
    engine::Node* SelImgTF = nullptr;
    engine::Node* RoleNode = nullptr;
    engine::Node* RoleBtnListObj = nullptr;
    engine::Node* RoleSpine = nullptr;
    engine::Node* RoleSVObj = nullptr;
    engine::Node* RoomNode = nullptr;
    engine::Node* RoomBtnListObj = nullptr;
    engine::Node* FloorNodeRect = nullptr;
    engine::Node* FloorDirNode = nullptr;
    engine::Text* CurFloorText = nullptr;
    engine::Node* RoomSVNode = nullptr;
    engine::Node* RoomPreview = nullptr;
    // Detail panel.
    engine::Text* NameText = nullptr;
    engine::Text* DesText = nullptr;
    std::vector<RUpgradeAttItem*> AttItemList;
    engine::Node* BtnObj = nullptr;
    engine::Text* BtnText = nullptr;
    UIRedPoint* MagBtnRedPoint = nullptr;
    engine::Node* FragamentMsgNode = nullptr;
    engine::Image* FragamentIcon = nullptr;
    ProgressBar* ProgressBarCtl = nullptr;
    engine::Text* FragamentText = nullptr;
    engine::Text* FragamentNameText = nullptr;
    engine::Node* MixSuccessSpine = nullptr;
    UIRedPoint *RoleRedPoint = nullptr, *RoomRedPoint = nullptr, *FragmentRedPoint = nullptr, *FloorRedPoint = nullptr;

    std::vector<DecorateRoleSelItem*> _roleSelList;
    std::vector<DecorateRoomSelItem*> _roomSelList;
    std::vector<RUpgradeFloorItem*> _floorList;
    std::vector<DecorateRoleItem*> _roleItemList;
    std::vector<DecorateRoomItem*> _roomItemListWall;
    std::vector<DecorateRoomItem*> _roomItemListDoor;
    DecorateRoleItem* _curSelRoleItem = nullptr;
    DecorateRoomItem* _curSelRoomItem = nullptr;

    DecorateViewType _curType = DecorateViewType::None;
    bool _isOpen = false, _sliding = false, _isFloorOpen = false, _floorTweening = false, _paging = false;
    int _roleId = 0, _roomId = 0, _floorId = 0;
    int _curfragamentId = 0;
    int _scheduleId = 0;
    std::string _mixPlaying;
    bool _refreshQueued = false;
};
