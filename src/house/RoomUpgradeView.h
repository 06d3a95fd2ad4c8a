#pragma once
// The build window: a panel that slides up over the house. The player picks a floor (drop-down),
// a room (tabs) and a part (cells), sees the part's level, picture, description, attribute bonus
// and unmet conditions, and builds it or raises its level, paying through the economy rules. Under
// the tabs the floor's completion bar carries up to four milestone boxes paid out through the
// reward popup.
//
// Payload: [RUViewOpenType, ...]: [PartClick or JVPart, part id] or [JVUnlock, floor id, room id]
// (floor 0: the room's floor; room 0: the floor's first room; the part is the room's first). A
// payload that names no known part, room or floor is refused with a log line and the window keeps
// what it showed. While the window shows, the house camera is off and build mode is cleared.

#include <array>
#include <optional>
#include <vector>

#include "engine/tween/Sequence.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UIRedPoint;
class RUpgradeFloorItem;
class RUpgradeAttItem;
struct FloorInfo;
struct PartInfo;
struct BuildPartsCfg;

enum class RUViewOpenType : int { PartClick = 0, JVPart = 1, JVUnlock = 2 };

class RoomUpgradeView : public BaseView {
public:
    static inline RoomUpgradeView* instance = nullptr;

    static constexpr int kRooms = 6, kParts = 30, kBoxes = 4, kFloorCells = 4, kAttRows = 3, kLimitRows = 3;
    static constexpr float kHiddenY = -650, kPGLength = 624;
    static constexpr float kDropWidth = 61;

    struct Target {
        int floorId = 0, roomId = 0, partId = 0;
    };
    // The floor, room and part a payload names; nothing (and one log line) when it names none.
    static std::optional<Target> Resolve(const ViewData& data);
    // The drop-down's four floors for the current floor (the others, highest first); nothing for a
    // floor outside 1..5 (logged).
    static std::optional<std::array<int, kFloorCells>> FloorCells(int floorId);
    // "Lv.3 name", or the name alone at level 0.
    static std::string PartTitle(int level, const std::string& name);

    void OnOpen(const ViewData& data) override;
    void OnPartClickCB(int partId);  // selects a part of the room shown (the tutorial uses it)

    // What the window shows, for the tutorial and tests.
    int FloorId() const { return _floorId; }
    int RoomId() const { return _roomId; }
    int SelectedPart() const { return _selPart; }
    bool IsOpen() const { return _isOpen; }
    bool IsFloorOpen() const { return _isFloorOpen; }
    int BoxState(int index) const;

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct RoomTab {
        engine::Node* node = nullptr;
        engine::Text *NameText = nullptr, *LockNameText = nullptr;
        engine::Node *Bg = nullptr, *LockBg = nullptr;
        UIRedPoint* RedPoint = nullptr;
        int roomId = 0;
    };
    struct PartCell {
        engine::Node* node = nullptr;
        engine::Node *SelObj = nullptr, *LockIconObj = nullptr;
        engine::Image *Bg = nullptr, *Icon = nullptr;
        UIRedPoint* RedPoint = nullptr;
        int partId = 0;
    };
    struct Box {
        engine::Node* node = nullptr;
        engine::Text* IconSpine = nullptr;  // the animation playing, as its name
        UIRedPoint* RedPoint = nullptr;
        int state = 0;  // 0 below the milestone, 1 claimable, 2 claimed
    };

    void ChangeFloor(int floorId, bool chooseRoom);
    void ChangeRoom(int roomId, int partId);
    void ChangePart(int partId);
    void RefreshPartPanel();
    void RefreshAtts(const BuildPartsCfg& cfg, int level);
    void RefreshLimits(int limitId);
    void RefreshProgress();
    void RefreshBoxes();
    void RefreshRoomTab(RoomTab& tab);
    void RefreshPartCell(PartCell& cell);
    void RefreshRedPoints();
    void OnRoomTab(const RoomTab& tab);
    void OnBox(int index);
    void OnBuild();
    void OnLevelUp();
    void OnJump();
    void SlideIn();
    void SlideOut(bool back);
    void ToggleFloors();
    int VisibleFloorCells() const;
    void SetFloorHeight(float h);
    bool AnyFloorCanUnlock() const;

    engine::Node *MainNode = nullptr, *FloorNodeRect = nullptr, *FloorDirNode = nullptr;
    engine::Text *CurFloorText = nullptr, *NameText = nullptr, *DesText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node *UnlockBtnObj = nullptr, *UplvBtnObj = nullptr, *LimiteNode = nullptr;
    engine::Text *UnLockCostText = nullptr, *UpLvCostText = nullptr, *ProgressText = nullptr;
    engine::Image* ProgressImg = nullptr;
    UIRedPoint *FloorBtnRedPoint = nullptr, *MsgBtnRedPoint = nullptr;
    std::array<engine::Text*, kLimitRows> LimitTextList{};
    std::array<RoomTab, kRooms> _roomList;
    std::array<PartCell, kParts> _partList;
    std::array<RUpgradeFloorItem*, kFloorCells> FloorList{};
    std::array<RUpgradeAttItem*, kAttRows> AttItemList{};
    std::array<Box, kBoxes> _boxList;

    engine::SequencePtr _sequence, _floorSequence;
    bool _isOpen = false, _isFloorOpen = false;
    int _floorId = 0, _roomId = 0, _partId = 0;  // from the last payload
    int _shownFloor = 0, _shownRoom = 0, _selPart = 0;
    FloorInfo* _floorInfo = nullptr;
    PartInfo* _partInfo = nullptr;
    const BuildPartsCfg* _partCfg = nullptr;
    int _consumeId = 0, _subId = 0, _costNum = 0, _limiteId = 0;
    int _remeasure = 0;  // the pending drop-down re-measure timer
};
