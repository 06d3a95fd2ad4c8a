#pragma once
// A chain run by code or by runner steps, and once when the component starts if `runAtStart`.

#include <string>

#include "ui/uiec/UIECAnimatorBase.h"

namespace UIEC {

class UIECRunner : public UIECAnimatorBase {
public:
    bool runAtStart = false;
    std::string channel = "Default";
    UIECList animations;

    void RunImmediately() { DoAnimation(animations); }
    void StopImmediately() { StopAnimation(); }
    void RunAtStart() {
        if (runAtStart) DoAnimation(animations);
    }

protected:
    void Start() override { RunAtStart(); }
};

}  // namespace UIEC
