#include "characters/DecorateChangView.h"

#include "core/skeleton/SpineHelper.h"
#include "core/time/ScheduleHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/RectTransform.h"
#include "house/CameraControl.h"
#include "ui/frame/UILayout.h"

namespace {

void SetCamera(bool on) {
    if (CameraControl::instance) CameraControl::instance->SetEnabled(on);
}

}  // namespace

void DecorateChangView::Bind() {
    Spine = BindComponent<SpineHelper>("Spine");
}

void DecorateChangView::Awake() {
    BaseView::Awake();
    instance = this;
}

void DecorateChangView::Start() {
    if (!_playing) node()->SetActive(false);
}

// Hidden from outside while it plays (windows closed all at once): the transition ends there and
// the camera comes back; the model's commit runs on its own timer.
void DecorateChangView::OnDisable() {
    if (!_playing) return;
    _playing = false;
    ScheduleHelper::UnScheduleOwner(this);
    SetCamera(true);
}

void DecorateChangView::OnDestroy() {
    ScheduleHelper::UnScheduleOwner(this);
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void DecorateChangView::Play(const std::string& clip, bool loop, float seconds, std::function<void()> done) {
    bool hasClip = Spine && Spine->skeleton() && Spine->skeleton()->valid();
    if (hasClip && !loop) {
        Spine->PlayAnim(0, clip, false, [done](const std::string&) { done(); }, true);
        return;
    }
    if (hasClip) Spine->PlayAnim(0, clip, true);
    ScheduleHelper::ScheduleOnce({this, "DecorateChangView::" + clip}, std::move(done), seconds);
}

void DecorateChangView::PlayAni() {
    if (_playing) return;  // one transition covers every commit under way
    _playing = true;
    SetCamera(false);
    node()->SetActive(true);
    Play("start", false, kStartSeconds, [this] { OnStartEnd(); });
}

void DecorateChangView::OnStartEnd() {
    Play("idle", true, WaitTime, [this] { Play("end", false, kEndSeconds, [this] { OnEnd(); }); });
}

void DecorateChangView::OnEnd() {
    node()->SetActive(false);  // OnDisable ends the transition
}

void DecorateChangView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<DecorateChangView>();
    view->viewLayer = ViewLayer::Window;  // the home page keeps the camera off while it shows
    view->IsWindowOpenAni = false;
    view->CanHide = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    engine::Node* spineNode = UILayout::Stretch("Spine", &root);
    auto* skeleton = spineNode->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetColor({1, 1, 1, 1});
    skeleton->SetRaycastTarget(true);  // the screen takes no taps while it is covered
    skeleton->LoadSkeletonData(kSkeletonAddress);
    spineNode->AddComponent<SpineHelper>()->_skeleton = skeleton;
}
