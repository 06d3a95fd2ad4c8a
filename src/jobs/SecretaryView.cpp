/*
 * Builds the secretary window and carries out a hire. A press on the hire button goes to
 * OnOpenSecretary, which asks for a video or, at the tutorial's step, skips it; both ways meet in
 * OnOpenVideoCB. That hires through SecretaryProxy, then triggers RefreshSecretaryUI, on which the
 * skill rows redraw themselves.
 */
#include "jobs/SecretaryView.h"

#include "core/events/ListenerManager.h"
#include "core/save/records/JobRecords.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/JobsHooks.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/SecretaryWorkView.h"
#include "state/IntConvert.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"

void SecretaryView::OnEnable() {
    BaseView::OnEnable();
    if (openTime) openTime->SetActive(SecretaryProxy::Data().isOpen);
    StateSink::instance().VideoButtonShown(SecretaryProxy::kHireVideo);
}

void SecretaryView::Update() {
    // The time is read again on every update, so a hire needs no event to change it; a value below
    // 0 is shown as 0.
    if (timeText) timeText->SetText(TimeHelper::GetFormatTime(IntConvert::Trunc(std::max(0.f, SecretaryProxy::Data().timeLeft))));
}

void SecretaryView::OnOpenSecretary() {
    if (StateHooks::GuideCurStep() == kGuideHireStep) {
        OnOpenVideoCB(true);
        return;
    }
    // The answer to the video request can come after the window is destroyed, so the callback
    // keeps a handle, not a pointer.
    engine::Handle<SecretaryView> self(this);
    StateSink::instance().RequestVideo(SecretaryProxy::kHireVideo, SecretaryProxy::kHireVideoScene, [self](bool ok) {
        if (!ok) return;
        if (SecretaryView* v = self.get()) {
            v->OnOpenVideoCB(true);
        } else {
            SecretaryProxy::Hire();  // the window went while the video played: the hire still counts
        }
    });
}

void SecretaryView::OnOpenVideoCB(bool success) {
    if (!success) return;
    // The hire comes first because the rows read SecretaryProxy again while the event below is
    // triggered.
    SecretaryProxy::Hire();
    if (openTime) openTime->SetActive(true);
    JobsHooks::AppendTalkLine(SecretaryProxy::kWorkingLine);
    ListenerManager::Trigger(GEventType::RefreshSecretaryUI);
}

void SecretaryView::BuildLayout(engine::Node& root) {
    using UILayout::Label;
    auto* view = root.AddComponent<SecretaryView>();
    engine::Vec2 size{620, 860};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, true);
    Label("TitleText", bg, {0, 380}, {500, 56}, "管家", 36);
    // Types 1 to 4 land at y 250, 110, -30 and -170; with rows 130 high, the pitch of 140 leaves a
    // gap of 10.
    for (int t = 1; t <= 4; ++t)
        SecretaryWorkView::Build(bg, static_cast<SecretaryType>(t), 250.f - 140.f * static_cast<float>(t - 1));
    view->openTime = UILayout::Rect("openTime", bg, {0, -240}, {500, 50});
    Label("TimeLabel", view->openTime, {-100, 0}, {200, 44}, "剩余时间", 24);
    view->timeText = Label("timeText", view->openTime, {80, 0}, {200, 44}, "", 26);
    engine::Handle<SecretaryView> self(view);
    engine::Button* hire = UILayout::MakeButton("OpenBt", bg, {0, -340}, {260, 90}, UILayout::kVideo, "聘用管家");
    hire->onClick.AddListener([self] {
        if (SecretaryView* v = self.get()) v->OnOpenSecretary();
    });
    GuideBtn::Attach(*hire->node(), {45200}, true, true);
    GuideBtn::Attach(*view->openTime, {45300}, true, true);  // the spotlight on the hire's time left
    PopupLayout::CloseButton(bg, size);
    // Find is used unchecked, so CloseButton has to run before this and create a child named
    // btnClose.
    bg->Find("btnClose")->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (SecretaryView* v = self.get()) v->Close(true);
    });
}
