#pragma once
// The full-screen dress-up transition: "start" once, "idle" looped for WaitTime seconds, "end" once,
// then hidden. The house camera is off from PlayAni until "end" has finished; the dress-up model
// commits the staged choices under it, 0.5 s after PlayAni. The boot opens the window once with an
// empty payload and it hides itself when it starts. Without clip data the three parts still take
// their lengths (kStartSeconds, WaitTime, kEndSeconds).

#include <string>

#include "ui/frame/BaseView.h"

class SpineHelper;

class DecorateChangView : public BaseView {
public:
    static constexpr const char* kSkeletonAddress =
        "Assets/AddressableAsset/Views/DecorateChangView/Spine/DecorateChang_SkeletonData.asset";
    static constexpr float kStartSeconds = 0.4f;
    static constexpr float kEndSeconds = 0.4f;
    static inline DecorateChangView* instance = nullptr;

    float WaitTime = 2;
    SpineHelper* Spine = nullptr;

    void PlayAni();
    bool Playing() const { return _playing; }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Plays `clip` once (looped for "idle") and calls `done` when it completes, or after `seconds`
    // without clip data.
    void Play(const std::string& clip, bool loop, float seconds, std::function<void()> done);
    void OnStartEnd();
    void OnEnd();

    bool _playing = false;
};
