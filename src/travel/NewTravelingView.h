#pragma once
// The route travel window (ViewType 67, empty payload): the running route trip's map with its
// ornaments (a red dot while the event waits) and the party on the map's road. Tapping an ornament
// walks the party to it and starts its event: a dialogue, the souvenir shop (after the tap-to-clear
// board), the photo jigsaw or the eating battle; the jigsaw and the battle complete their
// ornament's event themselves. When no event is left (or the player gives the
// rest up) the trip pays once through the shared reward popup and ends. Closing the window keeps
// the trip; reopening puts the party back where it stood, without walking.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
struct NewTravelData;
class UIRedPoint;

// One ornament on the map.
struct TravelingItem {
    int itemID = 0;
    int roadCoordinate = 0;
    engine::Node* node = nullptr;
    UIRedPoint* redPoint = nullptr;
};

class NewTravelingView : public BaseView {
public:
    static constexpr float kWalkPerRoad = 1.2f, kWalkStagger = 0.1f;
    static constexpr float kArrivePause = 0.5f, kAfterAction = 0.2f, kEndDelay = 0.8f, kRestoreDelay = 0.1f;
    static constexpr float kStandGap = 30;
    static inline NewTravelingView* instance = nullptr;

    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnItemClick(int itemId);
    // Walks the party to road point `coordinate` (ornament `itemId`) and runs `action` after the
    // arrival pause; ignored during a walk.
    void SetRolesToItemPoint(int coordinate, int itemId, std::function<void()> action, bool animate, bool restore);
    void NewMiniGameCallBack(const std::vector<std::any>& args);
    void EventCloseCallback(int itemId, bool completed);
    void OnEndBt();
    void OnContinue();
    void OnGiveup();
    void ShowResultView();
    void OnClose();

    bool IsPlayingNewMinigame() const { return isPlayingNewMinigame; }
    bool IsMoving() const { return isMoveing; }
    const std::string& Anim() const { return _anim; }
    engine::Vec2 RolePosition(int roleId) const;

    engine::Node *bgRectTF = nullptr, *itemRoot = nullptr, *roleRoot = nullptr;
    engine::Node *endBT = nullptr, *XBT = nullptr, *eventWarningBT = nullptr, *mask = nullptr;
    engine::Image *bgImage = nullptr, *locationTextImage = nullptr;
    std::vector<engine::Node*> roleTFList;  // index role id - 1, named "1" to "6"
    std::vector<TravelingItem> items;
    int curSelectItemID = -1;
    bool isMoveAnimation = true;

private:
    struct Follower {
        int roleId = 0;
        float at = 0, from = 0, to = 0, time = 0, elapsed = 0;
    };
    NewTravelData& Trip() const;
    void InitItem();
    void SetRoleToPathNew();
    void StartEvent(int itemId);
    void PlayWait(int itemId);
    void Arrive();
    void Place(Follower& f);
    void RefreshDots();
    void PlaySpine(const std::string& name, float speed);

    bool isMoveing = false, isEnd = false, isPlayingNewMinigame = false, _hasRoad = false, _resultOpen = false;
    bool _walking = false, _arriveNextFrame = false;
    float _pause = -1, _settle = -1, _endIn = -1, _restoreIn = -1;
    int _arriveItem = -1;
    std::function<void()> _action;
    std::vector<Follower> splineController;
    std::string _anim;
};
