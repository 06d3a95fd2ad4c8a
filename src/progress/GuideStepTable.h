#pragma once
// The tutorial's step table: for every step, what GuideView::Show does when it starts, what
// GuideView::End does after marking it finished, the step that follows and after what delay, how
// the step ends from input and which window carries the button its focus points at. The table is
// data, checked when the tutorial window wakes (Check): every step and next step is a GuideStepEnum
// value, every hook is one the window knows, every marker window exists and, when it is in the
// build, marks the step's button.

#include <functional>
#include <string>
#include <vector>

enum class GuideOp {
    WindowOn,      // the window's object active
    WindowHidden,  // the window's object inactive
    BlockerOn,     // the transparent full-screen blocker
    BlockerOff,
    Tip,           // the tip box: text and height of group `arg`; `wait` is the next button's wait
    TipHidden,
    Focus,         // the finger on the button marked for the step
    FocusHidden,
    Spotlight,     // the spotlight on the button marked for the step (passes no click)
    Talk,          // the tutorial dialogue GuideTalkId_<arg>
    CameraOff,     // the house camera
    CameraOn,
    CloseAll,      // every window of the Window layer
    Clear,         // focus and tip hidden, blocker on
    HideAll,       // focus, tip and blocker hidden
    Hook,          // a step's own action, by name (GuideView's hooks)
};

struct GuideAct {
    GuideOp op;
    int arg = 0;
    float wait = -1;    // Tip: -1 no next button, 0 at once, > 0 after that many seconds
    float after = -1;   // >= 0: run by a one-shot timer that many seconds later; kAfterWaitTime: GuideConfig.WaitTime
    std::string hook;   // Hook: its name
};

// How a step ends from input.
enum class GuideEndWay {
    Focus,   // a click on its focused button
    Next,    // the tip's next button (and the focus click when it has a focus)
    Talk,    // a dialogue line finished typing
    Close,   // the tutorial dialogue closed
    Reward,  // the reward popup opened (a focus click does nothing)
    Outside, // a feature ends it (the lead's walk, the gift window, the comic)
};

struct GuideStepRow {
    int step = 0;
    std::vector<GuideAct> start;
    std::vector<GuideAct> end;
    int next = 0;           // 0: none
    float nextDelay = -1;   // < 0: shown at once by End; otherwise after that many seconds
    GuideEndWay way = GuideEndWay::Focus;
    std::string marker;     // the ViewType name of the window whose button the focus points at
    bool nextNeedsTarget = false;  // the next step only when the step found its scene object
};

class GuideStepTable {
public:
    static constexpr float kAfterWaitTime = -2;

    static const std::vector<GuideStepRow>& Rows();
    static const GuideStepRow* Find(int step);
    // Every problem of `rows` (empty when sound). `hooks` are the hook names the window knows;
    // `marks(step)` says whether some window declares a marker for a step of a window in the build.
    static std::vector<std::string> Check(const std::vector<GuideStepRow>& rows, const std::vector<std::string>& hooks,
                                          const std::function<bool(const std::string& window, int step)>& marks);
};
