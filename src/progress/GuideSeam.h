#pragma once
// What the dialogue player and the opening comic ask of the tutorial, which lives in this folder
// but registers its own answers (GuideView.Instance, GuideView.IsGuiding, GuideView.TalkNextCB).
// Until it sets them there is no tutorial window: nothing is guided and no line is reported. Step
// ends go through the boot's call (BootFeatures::calls.guideStepEnd, GuideProxy.StepEnd), the one
// the skeleton helpers' "GuideEnd" events use too.

#include <functional>

class GuideSeam {
public:
    static inline std::function<bool()> viewExists;  // GuideView.Instance is set
    static inline std::function<bool()> isGuiding;   // GuideView.IsGuiding
    static inline std::function<void()> talkNextCB;  // GuideView.TalkNextCB: a dialogue line has typed

    static bool ViewExists() { return viewExists && viewExists(); }
    // Guided only while the window exists and says so.
    static bool IsGuiding() { return ViewExists() && isGuiding && isGuiding(); }
    static void TalkNextCB() {
        if (talkNextCB) talkNextCB();
    }
    static void StepEnd(int step);

    static void Reset() {
        viewExists = nullptr;
        isGuiding = nullptr;
        talkNextCB = nullptr;
    }
};
