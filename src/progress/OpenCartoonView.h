#pragma once
// The opening comic, shown once per save: the loading window's start button plays its clip
// "donghua", whose "GuideEnd" events end the tutorial's comic steps 10100-10500 (the skeleton
// helper routes them); the skip button ends it early and ends all five steps. Its end marks the
// comic seen and saves, starts the travel and random-event ticks (FeatureTicksStart), raises
// GameInitLoadingOk and plays the cloud clip "yun", whose end closes the window with clean-up.
// Without clip data the comic ends at once, so the game never waits on it. The clip's figure shows
// the comic's panels in turn (pictures of the art map) and a ComicCaption tells each one.

#include <string>

#include "ui/frame/BaseView.h"

class SpineHelper;

class OpenCartoonView : public BaseView {
public:
    static constexpr const char* kSkeletonAddress =
        "Assets/AddressableAsset/Views/OpenCartoonView/Spine/OpenCartoon_SkeletonData.asset";
    static constexpr const char* kComicClip = "donghua";
    static constexpr const char* kCloudClip = "yun";
    static constexpr int kFirstStep = 10100, kLastStep = 10500, kStepGap = 100;

    static inline OpenCartoonView* instance = nullptr;

    SpineHelper* spine = nullptr;
    engine::Node* SkipBtnObj = nullptr;

    void PlayAni();
    void OnSkipBtnClick();
    // The end of a clip, by its name.
    void SpineEndCB(const std::string& clipName);
    bool ComicEnded() const { return ended_; }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void EndComic();

    bool ended_ = false;
};
