/*
 * Drives the window of a run frame by frame. Opening takes off the time away, reads the full pay
 * and subscribes to three events; Update then turns the shared WorkingData into texts, ring and
 * floating numbers. At time 0 it finishes the run and schedules the pay popup, whose callback
 * closes the window. `isEnd` is the latch between the ways a run can end: set by that finish or by
 * EndWorking after a give-up, it stops the display, the taps and a second finish until the next
 * OnOpen.
 */
#include "jobs/WorkingView.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/AnalyticsEvents.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/JobTypes.h"
#include "jobs/JumpNumManager.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/WorkingDataProxy.h"
#include "jobs/WorkingPopView.h"
#include "state/AttType.h"
#include "state/IntConvert.h"
#include "state/RewardSession.h"
#include "state/RoleProxy.h"
#include "state/StateSink.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"

namespace {

constexpr const char* kCloseOp = "WorkingView::Close";
constexpr const char* kEndOp = "WorkingView::End";
constexpr const char* kPulseOp = "WorkingView::Pulse";

UserData& User() {
    return PlayerPrefsManager::userData;
}

}  // namespace

std::string WorkingView::BonusString(float takeReward) {
    int b = WorkingDataProxy::BonusOf(takeReward);
    // A negative number brings its own sign, so 5 gives "(+5)", 0 gives "(+0)" and -5 gives
    // "(-5)".
    return b >= 0 ? "(+" + std::to_string(b) + ")" : "(" + std::to_string(b) + ")";
}

void WorkingView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    isEnd = false;
    // Time away comes off before anything is shown, so the first Update sees the real time left
    // and can finish a run that ran out in the meantime.
    WorkingDataProxy::CatchUp();
    reward = WorkingDataProxy::RunReward();
    onJumpValue = WorkingDataProxy::GetOnJumpRewardValue(reward);
    lastTakeReward = 0;
    spineSpeedUpTime = 0;
    SetSpineSpeed(1);
    const auto& card = WorkingDataProxy::Data().WorkNodeData;
    if (jobNameText) jobNameText->SetText(card ? card->WorkName : "");
    Listen(true);
    if (autoSpeedUpGo)
        autoSpeedUpGo->SetActive(SecretaryProxy::CheckUnlockAndTakeEffect(SecretaryType::AutomaticWorkSpeedUp));
    // The hidden targets count taps within one opening; closing the window before enough taps
    // starts them over.
    carEgg = liveEgg = 0;
}

void WorkingView::Listen(bool on) {
    // Makes repeated calls harmless: Close, OnDisable and OnDestroy can each unsubscribe, and a
    // second OnOpen does not add the listeners twice.
    if (on == listening_) return;
    listening_ = on;
    if (!on) {
        ListenerManager::Remove(GEventType::CloseWorkingView, this);
        ListenerManager::Remove(GEventType::EndWorking, this);
        ListenerManager::Remove(GEventType::SecretaryWorkSpeedUp, this);
        return;
    }
    ListenerManager::Add(GEventType::CloseWorkingView, {{this, kCloseOp}, [this](const EventArgs&) { Close(false); }},
                         this);
    ListenerManager::Add(GEventType::EndWorking, {{this, kEndOp}, [this](const EventArgs&) { isEnd = true; }}, this);
    ListenerManager::Add(GEventType::SecretaryWorkSpeedUp,
                         {{this, kPulseOp}, [this](const EventArgs&) { PlaySpeedUp(); }}, this);
}

void WorkingView::Close(bool bClean) {
    BaseView::Close(bClean);
    PlayerPrefsManager::Save();
    Listen(false);
}

void WorkingView::OnDisable() {
    Listen(false);
}

void WorkingView::OnDestroy() {
    Listen(false);
    // The pay timer captures a plain `this`, so it must be cancelled before the view is gone. The
    // run is settled only through OfferPay, so a cancelled timer leaves it unsettled.
    ScheduleHelper::UnScheduleOwner(this);
    BaseView::OnDestroy();
}

void WorkingView::Update() {
    // Done above the early return below, so the event button follows the list of events even when
    // no run is under way or the run has ended.
    if (randomEventredPoint) {
        bool any = !User().workRandomEvent.empty();
        if (engine::Node* button = randomEventredPoint->parent()) button->SetActive(any);
        if (auto* dot = randomEventredPoint->GetComponent<UIRedPoint>()) dot->ShowOrHide(any, true);
    }
    WorkingData& w = WorkingDataProxy::Data();
    if (!w.WorkNodeData || isEnd) return;
    if (textSpeedCount)
        textSpeedCount->SetText(std::to_string(RoleProxy::GetAtt(AttType::Accelerate)) + "/" +
                                std::to_string(RoleProxy::GetAtt(AttType::AttSpeed)));
    if (timeLeftText) timeLeftText->SetText(WorkingDataProxy::TimeLeftText());
    if (w.TimeLeft > 0) {
        float t = WorkingDataProxy::RefreshTakeReward();
        // The step is measured from the amount at the last number shown. With a step of 5, a "5"
        // rises at 5.2 earned and the next one at 10.2; a speed-up that earns 20 at once still
        // shows a single "5". A step of 0 or less turns the numbers off, which also keeps them
        // from rising every frame.
        if (onJumpValue > 0 && t - lastTakeReward >= onJumpValue) {
            lastTakeReward = t;
            if (jumpNumManager) jumpNumManager->ShowJumpNum1(std::to_string(IntConvert::Trunc(onJumpValue)));
        }
    }
    ShowPay();
    // A reward popup still open may hold this run's pay (shown or queued): a window reopened over
    // it waits, so a run is never offered twice.
    if (w.TimeLeft <= 0 && IsTopView() && !isClosing && !ViewManager::IsViewOpened(ViewType::CommonRewardView)) {
        // Set before the delayed pay, so the frames until then return early and a tap or a give-up
        // is refused while the pay is waiting.
        isEnd = true;
        WorkingDataProxy::Finish();
        // Finish has raised TakeReward to the full pay, and later frames return early, so the
        // texts are drawn once more here.
        ShowPay();
        payTimer_ = ScheduleHelper::ScheduleOnce({this, "WorkingView::Pay"}, [this] { OfferPayPopup(); }, kPayDelay);
    }
    if (yuanhuan) yuanhuan->SetProgress(WorkingDataProxy::TimeLeftFill());
    if (isCheckSpineSpeed) {
        spineSpeedUpTime = std::max(0.f, spineSpeedUpTime - engine::Time::deltaTime());
        if (spineSpeedUpTime <= 0) {
            SetSpineSpeed(1);
            isCheckSpineSpeed = false;
        }
    }
}

void WorkingView::ShowPay() {
    float t = WorkingDataProxy::Data().TakeReward;
    if (takeRewardText) takeRewardText->SetText(std::to_string(IntConvert::Trunc(std::max(0.f, t))));
    if (moodAddText) moodAddText->SetText(BonusString(t));
}

void WorkingView::OfferPayPopup() {
    payTimer_ = 0;
    // A popup opened over the window is closed first, so that its give-up cannot act on the run
    // being paid.
    ViewManager::CloseView(ViewType::WorkingPopView, false);
    // The reward popup may outlast this window; the handle then yields null and the callback does
    // nothing.
    engine::Handle<WorkingView> self(this);
    WorkingDataProxy::OfferPay(true, [self] {
        if (WorkingView* v = self.get()) v->RefreshWork();
    });
}

// The reward popup's callback: the model has settled the run (a second call changes nothing).
void WorkingView::RefreshWork() {
    ViewManager::CloseView(ViewType::WorkingView, false);
}

void WorkingView::OnSpeedUp() {
    if (isEnd || !WorkingDataProxy::isWorking()) return;
    WorkingDataProxy::TapSpeedUp();
    PlaySpeedUp();
}

// Changes the animation alone: OnSpeedUp cuts the time itself before calling this, and the
// secretary's event comes here just for the effect. The 2 seconds restart instead of adding up, so
// taps at 0 and 1.5 s keep the fast speed until 3.5 s.
void WorkingView::PlaySpeedUp() {
    spineSpeedUpTime = 2;
    SetSpineSpeed(3);
    isCheckSpineSpeed = true;
}

void WorkingView::SetSpineSpeed(float timeScale) {
    spineSpeed = timeScale;
}

void WorkingView::OnGiveUp() {
    if (isEnd) return;
    ViewManager::OpenView(ViewType::WorkingPopView, {static_cast<int>(WorkingPopView::Type::GIVEUP)});
}

void WorkingView::OpenEvent() {
    ViewManager::OpenView(ViewType::RandomEventListView, {kRandomEventWork});
}

void WorkingView::ColorEgg(int id) {
    bool car = id == kCarEggId;
    if (!car && id != kLiveEggId) return;
    // The found flag is part of the save, so each target pays once per save, not once per run.
    bool& found = car ? User().getCarEgg : User().getLiveEgg;
    if (found) return;
    ListenerManager::Trigger(GEventType::PlayClickEff);
    // The tap is counted before the comparison, so the fifth tap on the car target pays and the
    // fourth does not.
    int taps = car ? ++carEgg : ++liveEgg;
    if (taps < (car ? kCarEggTaps : kLiveEggTaps)) return;
    // Marked and saved before the reward opens, so quitting during the reward cannot make the
    // target pay again.
    found = true;
    PlayerPrefsManager::Save();
    StateSink::instance().Report(AnalyticsEvents::HideReward(car ? "外卖打工彩蛋" : "主播打工彩蛋"));
    StateSink::instance().OpenView("CommonRewardView", {RewardSession::HiddenReward(id)});
}

void WorkingView::BuildLayout(engine::Node& root) {
    using UILayout::Label;
    auto* view = root.AddComponent<WorkingView>();
    engine::Vec2 size{640, 900};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, false);
    engine::Handle<WorkingView> self(view);
    // Wraps a method as a click handler that goes through the handle, so a click arriving after
    // the view is gone does nothing.
    auto on = [self](void (WorkingView::*fn)()) {
        return [self, fn] {
            if (WorkingView* v = self.get()) (v->*fn)();
        };
    };
    Label("TitleText", bg, {0, 400}, {560, 60}, "打工中", 36);
    view->jobNameText = Label("JobNameText", bg, {0, 340}, {560, 50}, "", 30);

    // The tap area: the job's scene with the ring of time left over it.
    engine::Button* tap = UILayout::MakeButton("SpeedUpBt", bg, {0, 70}, {560, 440}, {0.85f, 0.9f, 0.95f, 1}, "");
    tap->onClick.AddListener(on(&WorkingView::OnSpeedUp));
    GuideBtn::Attach(*tap->node(), {30400, 41700}, true, true);
    Label("TapInfo", tap->node(), {0, -190}, {500, 40}, "点击加速", 24);
    view->yuanhuan = UILayout::Bar("yuanhuan", tap->node(), {0, 20}, {260, 260}, ProgressBarMode::FILLED);
    // The radial fill turns the share from TimeLeftFill into an arc: 0.25 left shows a quarter of
    // the ring.
    if (engine::Image* ring = view->yuanhuan->barImage.get()) ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    view->timeLeftText = Label("timeLeftText", tap->node(), {0, 20}, {240, 60}, "", 44);
    view->autoSpeedUpGo = Label("autoSpeedUpGo", tap->node(), {170, 180}, {200, 40}, "管家加速中", 22)->node();
    auto egg = [&](const char* name, engine::Vec2 pos, int id) {
        engine::Button* b = UILayout::MakeButton(name, tap->node(), pos, {70, 70}, {0.9f, 0.85f, 0.7f, 1}, "");
        // `id` is copied because the handler outlives this call of `egg`.
        b->onClick.AddListener([self, id] {
            if (WorkingView* v = self.get()) v->ColorEgg(id);
        });
    };
    egg("CarEgg", {-230, -160}, kCarEggId);
    egg("LiveEgg", {230, -160}, kLiveEggId);

    // The floating numbers rise from the pay line.
    engine::Node* jumpRoot = UILayout::Rect("jumpNumRoot", bg, {0, -190}, {200, 40});
    view->jumpNumManager = jumpRoot->AddComponent<JumpNumManager>();
    engine::Text* jump = Label("jumpNum", jumpRoot, {0, 0}, {200, 40}, "", 28, engine::TextAnchor::MiddleCenter,
                               {0.95f, 0.7f, 0.1f, 1});
    jump->node()->SetActive(false);
    view->jumpNumManager->jumpNum = jump->node();

    Label("RewardLabel", bg, {-150, -230}, {160, 50}, "收益", 28);
    view->takeRewardText = Label("takeRewardText", bg, {0, -230}, {160, 50}, "", 32);
    view->moodAddText = Label("moodAddText", bg, {140, -230}, {160, 50}, "", 26);
    Label("SpeedLabel", bg, {-150, -290}, {160, 40}, "加速值", 24);
    view->textSpeedCount = Label("textSpeedCount", bg, {0, -290}, {160, 40}, "", 24);

    UILayout::MakeButton("GiveUpBt", bg, {-150, -380}, {200, 80}, UILayout::kCancel, "放弃")
        ->onClick.AddListener(on(&WorkingView::OnGiveUp));
    engine::Button* event = UILayout::MakeButton("RandomEventBt", bg, {150, -380}, {200, 80}, UILayout::kTitleBar, "事件");
    event->onClick.AddListener(on(&WorkingView::OpenEvent));
    // The dot must stay a direct child of the event button: Update shows and hides the button as
    // the dot's parent.
    view->randomEventredPoint = UILayout::RedDot("randomEventredPoint", event->node(), {90, 30})->node();
}
