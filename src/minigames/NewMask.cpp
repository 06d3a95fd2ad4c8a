/*
 * Drives the overlay from Show to OnBegin. Show resets the state and starts the panel and backdrop
 * tweens, Update runs the countdown, and OnBegin releases time before the closing tween ends in
 * callBack. holding_ pairs each hold of the time scale with one release. The tweens and the
 * countdown run on unscaled time, because scaled time would leave them stuck under the overlay's
 * own hold.
 */
#include "minigames/NewMask.h"

#include <string>

#include "core/time/TimeHelper.h"
#include "core/time/TimeScaleReasons.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UILayout.h"

using ui::Show;

NewMask* NewMask::Build(engine::Node* parent) {
    engine::Node* root = UILayout::Stretch("NewMask", parent);
    auto* m = root->AddComponent<NewMask>();
    m->maskImage = UILayout::Panel("maskImage", root, {0, 0}, {720, 1280}, {0, 0, 0, 0});
    m->rectRoot = UILayout::Panel("rectRoot", root, {0, 0}, {520, 420}, UILayout::kPanel)->node();
    engine::Button* begin = UILayout::MakeButton("beginBT", m->rectRoot, {0, -120}, {260, 90}, UILayout::kConfirm, "开始");
    begin->onClick.AddListener([m] { m->OnBegin(); });
    m->beginBT = begin->node();
    engine::Button* cont =
        UILayout::MakeButton("continueBT", m->rectRoot, {0, -120}, {260, 90}, UILayout::kConfirm, "继续");
    cont->onClick.AddListener([m] { m->OnBegin(); });
    m->continueBT = cont->node();
    m->timeMask = UILayout::Panel("timeMask", m->rectRoot, {0, -120}, {120, 120}, UILayout::kTitleBar)->node();
    m->timeText = UILayout::Label("Text", m->timeMask, {0, 0}, {120, 120}, "", 60);
    return m;
}

void NewMask::Awake() {
    // Show sets isShow before it activates the node, so if that activation is what triggers Awake,
    // the overlay stays visible.
    if (!isShow) node()->SetActive(false);
}

void NewMask::Show(MaskType type, std::function<void()> action) {
    maskType = type;
    callBack = std::move(action);
    isShow = true;
    node()->SetActive(true);
    counting_ = false;
    if (type == MaskType::PAUSE) {
        ::Show(timeMask, false);
        ::Show(beginBT, false);
        ::Show(continueBT, true);
    } else {
        ::Show(timeMask, true);
        ::Show(beginBT, false);
        ::Show(continueBT, false);
        if (timeText) timeText->SetText(std::to_string(static_cast<int>(waitTime)));
        curTime = waitTime;
        counting_ = true;
    }
    if (rectRoot) {
        // A closing tween still running from OnBegin would otherwise shrink the panel again and
        // deactivate the overlay just shown.
        engine::Tweens::Kill(rectRoot->transform());
        rectRoot->SetActive(true);
        rectRoot->transform()->SetLocalScale({0, 0, 1});
        engine::NodeTweens::Scale(rectRoot->transform(), 1, kScaleSeconds)->SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
    if (maskImage) {
        engine::Color c = maskImage->color();
        c.a = 0;
        maskImage->SetColor(c);
        engine::Handle<NewMask> self(this);
        engine::UiTweens::Fade(maskImage, kDimAlpha, kFadeInSeconds)->SetUpdate(true).OnComplete([self] {
            // Continue can be pressed before the 0.7 s fade ends. isShow is then false, and
            // holding time now would freeze the game after the overlay had already let go.
            if (!self || !self->isShow || self->holding_) return;
            self->holding_ = true;
            TimeScaleReasons::Hold(TimeScaleReasons::TravelGameMask);
        });
    }
}

void NewMask::Update() {
    if (!counting_) return;
    if (curTime > 0) {
        curTime -= engine::Time::unscaledDeltaTime();
        // The cast drops the fraction, so 2.98 reads 2 and the last second reads 0. The begin
        // button appears on the update after curTime reaches 0.
        if (timeText) timeText->SetText(std::to_string(static_cast<int>(curTime)));
        return;
    }
    counting_ = false;
    ::Show(timeMask, false);
    ::Show(beginBT, true);
}

void NewMask::OnBegin() {
    // Ignores a second tap while the panel is scaling away, which would otherwise run the action
    // twice.
    if (!isShow) return;
    isShow = false;
    counting_ = false;
    Release();
    if (TimeHelper::IsTimeOK) TimeHelper::GetBeiJingTime(false);
    engine::Handle<NewMask> self(this);
    auto done = [self] {
        if (!self) return;
        // Deactivated before the action runs, so an action that shows the overlay again is not
        // undone by this line.
        self->node()->SetActive(false);
        // Runs a copy, because an action that calls Show replaces callBack while it is still
        // executing.
        if (auto action = self->callBack) action();
    };
    if (rectRoot)
        engine::NodeTweens::Scale(rectRoot->transform(), 0, kScaleSeconds)->SetEase(engine::Ease::InBack).SetUpdate(true).OnComplete(done);
    else
        done();
    if (maskImage) engine::UiTweens::Fade(maskImage, 0, kFadeOutSeconds)->SetUpdate(true);
}

void NewMask::Release() {
    if (!holding_) return;
    holding_ = false;
    TimeScaleReasons::Release(TimeScaleReasons::TravelGameMask);
}

// Covers an overlay disabled without OnBegin. After a normal close the time is already released
// and Release does nothing.
void NewMask::OnDisable() {
    isShow = false;
    counting_ = false;
    Release();
}
