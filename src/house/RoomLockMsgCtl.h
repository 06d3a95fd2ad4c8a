#pragma once
// The lock panel of one room over the house (or of the garage in the home page's car corner): the
// room's name, its unmet unlock conditions or its countdown with a bar, a red dot while it can be
// unlocked now and a pointing finger. It shows while its room is locked or counting down on an open
// floor below floor 5 (the garage: while not open), the change applied on the next frame; its
// content appears once the room's ShowLimit passes. A house room's panel follows the room's
// LockMsgPos marker each frame, scaled by the zoom. Both buttons open the unlock window.

#include <array>

#include "engine/core/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class GuideBtn;
class ProgressBar;
class RoomCtl;
class UIRedPoint;
struct BuildRoomCfg;
struct FloorInfo;
struct RoomInfo;

class RoomLockMsgCtl : public engine::Component {
public:
    static constexpr int kLimitRows = 3;
    static constexpr int kHiddenFromFloor = 5;
    static constexpr float kGuideMarkDelay = 0.5f;

    engine::Node *MainNode = nullptr, *LockNode = nullptr, *UnlockingNode = nullptr, *FingerSpineObj = nullptr;
    engine::Text *NameText = nullptr, *TimeText = nullptr;
    std::array<engine::Text*, kLimitRows> LimiteTextList{};
    ProgressBar* PGBar = nullptr;
    UIRedPoint* RedPoint = nullptr;
    float FingerShowTime = 2;
    GuideBtn* UnlockGuideBtn = nullptr;  // the WC room's unlock button is a tutorial target

    // A panel (hidden until bound) under `parent`.
    static RoomLockMsgCtl* Build(const std::string& name, engine::Node* parent);

    void SetData(RoomCtl* room);  // a room of the house
    void SetData(int roomId);     // the garage
    int RoomId() const;
    engine::Node* BindTransform() const;  // the room's LockMsgPos, or null
    RoomCtl* Ctl() const { return _ctl; }
    void ShowFinger();
    void OnUnlockBtn();  // ignored while the camera drags or pinches
    void OnAddBtn();
    void RefreshCountdown();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Listen();
    void Bind(RoomInfo* room);
    void Refresh();
    void FloorCheck();
    void ShowCheck();
    void RefreshLimits();
    void ApplyNextFrame(bool show);
    void OpenUnlock();

    RoomCtl* _ctl = nullptr;
    FloorInfo* _floorInfo = nullptr;
    RoomInfo* _roomInfo = nullptr;
    const BuildRoomCfg* _cfg = nullptr;
    double _openTime = 0;
    int _actLimitId = 0;
    int _cdSchedule = 0, _limitScheduleId = 0, _fingerScheduleId = 0, _actScheduleId = 0, _showSchedule = 0;
    bool _woken = false, _listening = false;
};
