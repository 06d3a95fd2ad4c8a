#pragma once
// What the loading window does apart from drawing. LoadingView owns one, forwards its start step,
// its per-frame step and its start button, and draws what the View callbacks tell it.
//
// The bar runs for 3 s of scaled game time. The start button appears once the bar has run out, the
// network clock is valid, and the opening cartoon has been seen or its window exists. Pressing it
// starts play: the main music, the role attributes' offline catch-up, FeatureTicksStart and
// GameInitLoadingOk (or the cartoon, whose end does the same), the login report, the partner-reward
// window and the login task count (TaskCountAdd). The feature calls come from BootFeatures::calls.

#include <functional>
#include <string>

class LoadingController {
public:
    static constexpr float kBarSeconds = 3;

    // Drawing, done by the window. All optional.
    struct View {
        std::function<void(float size, const std::string& text)> showProgress;  // bar size 0..1, "NN%"
        std::function<void()> showStartButton;  // hide the bar, pop the start button in
        std::function<void()> hideContent;      // hide the notice text and the loading content
        std::function<void()> hideStartBackground;  // the boot's start background
    };

    explicit LoadingController(View view) : view_(std::move(view)) {}

    void Start();   // the window's start: volumes, the loading report, bar at 0
    void Update();  // once per frame while the window lives
    void SetProgress(float val);
    void AddSetProgress(float val, float max);
    void OnStartBtnClick();

    bool StartButtonShown() const { return shown_; }
    float progress() const { return size_; }
    float curStep() const { return _curStep; }

private:
    void Show(float size);

    View view_;
    float _curStep = 0;
    float size_ = 0;
    bool shown_ = false;
};
