#pragma once
// The floor unlock panel over the house: bound to the next floor to unlock, it shows the floor's
// conditions with an unlock button (shown once they all pass) or its countdown, follows the floor's
// LockMsgPos marker scaled by the zoom, and moves on to the following floor when its floor opens.
// From floor 5 on it stays hidden.

#include <array>

#include "engine/core/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class FloorCtl;
class ProgressBar;
class UIRedPoint;
struct FloorInfo;

class UnlockMsgCtl : public engine::Component {
public:
    static constexpr int kLimitRows = 3;
    static constexpr int kHiddenFromFloor = 5;

    engine::Node *MainNode = nullptr, *LockNode = nullptr, *UnlockingNode = nullptr, *UnlockBtnObj = nullptr;
    engine::Node* FingerSpineObj = nullptr;
    engine::Text *TitleText = nullptr, *TimeText = nullptr;
    std::array<engine::Text*, kLimitRows> LimitTextList{};
    ProgressBar* PGBar = nullptr;
    UIRedPoint* RedPoint = nullptr;
    float FingerShowTime = 2;

    static UnlockMsgCtl* Build(const std::string& name, engine::Node* parent);

    int FloorId() const;
    engine::Node* BindTransform() const;
    void ShowFinger();
    void BindFloor();
    void Refresh();
    void RefreshCountdown();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OpenUnlock(bool checkCamera);

    FloorInfo* _info = nullptr;
    FloorCtl* _ctl = nullptr;
    double _openTime = 0;
    int _cdSchedule = 0, _fingerScheduleId = 0;
    bool _hiddenByFloor = false;
};
