#pragma once
// The housework button of the home page: shown while a chore is pending (checked each second);
// each press moves the camera to the next pending chore in turn, a press during the 0.3 s move
// being ignored.

#include "engine/core/Component.h"

namespace engine {
class Node;
}

class HouseworkBtnCtl : public engine::Component {
public:
    static constexpr float kMoveSeconds = 0.3f;
    engine::Node* MainNode = nullptr;

    void OnBtnClick();
    void CheckHasWork();
    bool IsAni() const { return _isAni; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _curIndex = 0;
    bool _isAni = false;
    int _scheduleId = 0, _aniSchedule = 0;
};
