/*
 * Runs the opening as two clips in a row, guarded by the flag ended_. PlayAni starts the comic;
 * its end, the skip button and missing skeleton data all lead to EndComic, whose body runs once.
 * That saves the seen mark, raises the start events and plays the cloud clip, whose end closes the
 * window through SpineEndCB.
 */
#include "progress/OpenCartoonView.h"

#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/skeleton/SpineHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progress/ComicCaption.h"
#include "progress/GuideSeam.h"
#include "ui/frame/UILayout.h"

void OpenCartoonView::Bind() {
    spine = BindComponent<SpineHelper>("Spine");
    SkipBtnObj = BindNode("SkipBtnObj");
    if (auto* b = SkipBtnObj ? SkipBtnObj->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener([this] { OnSkipBtnClick(); });
}

void OpenCartoonView::Awake() {
    BaseView::Awake();
    instance = this;
    if (spine) spine->SetActive(false);
    if (SkipBtnObj) SkipBtnObj->SetActive(false);
}

void OpenCartoonView::PlayAni() {
    if (ended_) return;
    if (spine) spine->SetActive(true);  // the skeleton wakes with its data
    if (!spine || !spine->skeleton() || !spine->skeleton()->valid()) {
        engine::Log::Error(std::string("OpenCartoonView: no clip data for the comic (") + kSkeletonAddress +
                           "), it counts as seen");
        // Goes through EndComic instead of closing directly, so the save mark and the start events
        // still happen. With no valid skeleton it then closes at once.
        EndComic();
        return;
    }
    spine->PlayAnim(
        0, kComicClip, false, [this](const std::string&) { SpineEndCB(kComicClip); }, true);
    if (SkipBtnObj) SkipBtnObj->SetActive(true);
}

void OpenCartoonView::OnSkipBtnClick() {
    if (ended_) return;
    EndComic();
    if (SkipBtnObj) SkipBtnObj->SetActive(false);
    // Ends 10100, 10200 and so on up to 10500, both bounds included.
    for (int step = kFirstStep; step <= kLastStep; step += kStepGap) GuideSeam::StepEnd(step);
}

void OpenCartoonView::SpineEndCB(const std::string& clipName) {
    if (clipName == kComicClip) {
        EndComic();
    } else if (clipName == kCloudClip) {
        Close(true);
    }
}

void OpenCartoonView::EndComic() {
    if (ended_) return;
    // Set before the events below, so a listener that leads back here or to PlayAni finds the
    // comic already ended.
    ended_ = true;
    PlayerPrefsManager::userData.IsOpenCartoonEnd = true;
    // Saved ahead of the events, so the seen mark is stored before listeners start their work.
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::FeatureTicksStart);
    ListenerManager::Trigger(GEventType::GameInitLoadingOk);
    if (spine && spine->skeleton() && spine->skeleton()->valid()) {
        spine->PlayAnim(
            0, kCloudClip, false, [this](const std::string&) { SpineEndCB(kCloudClip); }, true);
    } else {
        Close(true);
    }
}

void OpenCartoonView::OnDestroy() {
    // Clears the pointer only if it is still this window; a newer one may have taken it over.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

// The node names Spine and SkipBtnObj must match those Bind looks up.
void OpenCartoonView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<OpenCartoonView>();
    view->viewLayer = ViewLayer::Guide;
    view->CanHide = false;
    view->IsWindowOpenAni = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();

    // The comic covers the screen while it shows; until then nothing of the window catches a tap.
    engine::Node* spineNode = UILayout::Stretch("Spine", &root);
    auto* skeleton = spineNode->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetColor({1, 1, 1, 1});
    skeleton->SetRaycastTarget(true);
    skeleton->LoadSkeletonData(kSkeletonAddress);
    spineNode->AddComponent<SpineHelper>()->_skeleton = skeleton;
    // The panel's line on a card under its picture.
    engine::Node* captionNode = UILayout::Rect("Caption", &root, {0, -430}, {640, 150});
    engine::Node* card = UILayout::Panel("Card", captionNode, {0, 0}, {640, 150}, UILayout::kPanel)->node();
    auto* caption = captionNode->AddComponent<ComicCaption>();
    // The caption gets the same skeleton and clip name that PlayAni uses, so its text belongs to
    // the comic and not to the cloud clip.
    caption->comic = skeleton;
    caption->clip = kComicClip;
    caption->text = UILayout::Label("Text", card, {0, 0}, {590, 120}, "", 34);
    UILayout::MakeButton("SkipBtnObj", &root, {270, 570}, {150, 70}, UILayout::kTitleBar, "跳过");
}
