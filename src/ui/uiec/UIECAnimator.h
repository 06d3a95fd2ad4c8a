#pragma once
// A chain run by UI events of its node (the flags of `useEvents`) or by its channel
// (OnCustomChannel, whatever `useEvents` holds).

#include <string>

#include "ui/uiec/UIECAnimatorBase.h"
#include "ui/uiec/UIECEventReceiver.h"

namespace UIEC {

class UIECAnimator : public UIECAnimatorBase, public UIECEventReceiver {
public:
    int useEvents = UIECUseEvents::Custom;
    std::string channel = "Default";
    UIECList animations;

    void OnCustomChannel() { DoAnimation(animations); }
    void React(int flag) override {
        if (useEvents & flag) DoAnimation(animations);
    }
};

}  // namespace UIEC
