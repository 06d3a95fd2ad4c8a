/*
 * Serves three modes of one popup, picked by the first open argument. Giving up takes two passes:
 * OnGiveup closes the popup, stops the window's countdown through EndWorking and reopens the popup
 * as COMPLETE, which closes itself at once and passes the run to WorkingDataProxy::OfferPay. The
 * callback given there closes both windows by type. Update refreshes the figures from the shared
 * WorkingData in GIVEUP mode alone, and BuildLayout ties the buttons to the view through handles.
 */
#include "jobs/WorkingPopView.h"

#include <algorithm>

#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "jobs/WorkingDataProxy.h"
#include "jobs/WorkingView.h"
#include "state/AttType.h"
#include "state/IntConvert.h"
#include "state/RoleProxy.h"
#include "state/StateSink.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

void WorkingPopView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    std::optional<int> t = ViewIntArg(data, 0);
    // The number is checked before the cast, so nothing outside 0 to 2 becomes a Type; a missing
    // or bad one closes the popup before `type` or a panel changes.
    if (!t || *t < 0 || *t > 2) {
        engine::Log::Error(kNoPayload);
        Close(false);
        return;
    }
    type = static_cast<Type>(*t);
    if (giveupView) giveupView->SetActive(type == Type::GIVEUP);
    if (complete) complete->SetActive(false);
    if (getSpeedup) getSpeedup->SetActive(type == Type::GETSPEEDUP);
    if (type == Type::GETSPEEDUP) StateSink::instance().VideoButtonShown(kRefillVideo);
    if (type == Type::COMPLETE) {
        auto v = ViewArg<bool>(data, 1);
        isComplete = v.value_or(false);
        InitCompleteView();
    }
}

void WorkingPopView::Update() {
    if (type != Type::GIVEUP) return;
    const WorkingData& w = WorkingDataProxy::Data();
    if (!w.WorkNodeData) return;
    // The two figures add up to the full pay because the rest is taken from the truncated amount:
    // of 100 with 33.7 earned they read 33 and 67.
    int earned = IntConvert::Trunc(std::max(0.f, w.TakeReward));
    if (takeRewardText) takeRewardText->SetText(std::to_string(earned));
    if (rewardLeftText) rewardLeftText->SetText(std::to_string(WorkingDataProxy::GetMoneyReward(w.WorkNodeData->RewardList) - earned));
    if (GUmoodAddText) GUmoodAddText->SetText(WorkingView::BonusString(w.TakeReward));
}

void WorkingPopView::OnCancelGiveup() {
    Close(false);
}

void WorkingPopView::OnGiveup() {
    if (type != Type::GIVEUP || isClosing) return;
    // The reopening waits in the close callback, as the same view type is used again, and
    // isClosing turns away a second tap meanwhile. EndWorking sets the window's isEnd, so its
    // Update cannot finish the run with the full pay once this popup is off the top.
    Close([] { ViewManager::OpenView(ViewType::WorkingPopView, {static_cast<int>(Type::COMPLETE), false}); }, false);
    ListenerManager::Trigger(GEventType::EndWorking);
}

void WorkingPopView::InitCompleteView() {
    Close(false);
    bool done = isComplete;
    WorkingDataProxy::OfferPay(done, [] {
        ViewManager::CloseView(ViewType::WorkingPopView, false);
        ViewManager::CloseView(ViewType::WorkingView, false);
    });
}

void WorkingPopView::RefreshWork() {
    WorkingDataProxy::Settle(isComplete);
    Close(false);
    ViewManager::CloseView(ViewType::WorkingView, false);
    ListenerManager::Trigger(GEventType::ReflashWorkView);
}

void WorkingPopView::OnGetSpeedUp() {
    // The video answers later, when the popup may be gone, so the points are granted without it
    // and the handle is used just for closing.
    engine::Handle<WorkingPopView> self(this);
    StateSink::instance().RequestVideo(kRefillVideo, kRefillScene, [self](bool watched) {
        if (!watched) return;
        // Adds the whole AttSpeed value whatever is left: with AttSpeed 10 and 3 points left, 10
        // is passed, not 7.
        RoleProxy::AddAtt(AttType::Accelerate, RoleProxy::GetAtt(AttType::AttSpeed), false);
        if (WorkingPopView* v = self.get()) v->Close(false);
    });
}

void WorkingPopView::BuildLayout(engine::Node& root) {
    using UILayout::Label;
    auto* view = root.AddComponent<WorkingPopView>();
    engine::Vec2 size{560, 460};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, false);
    engine::Handle<WorkingPopView> self(view);
    auto on = [self](void (WorkingPopView::*fn)()) {
        return [self, fn] {
            if (WorkingPopView* v = self.get()) (v->*fn)();
        };
    };
    engine::Node* give = UILayout::Stretch("giveupView", bg);
    view->giveupView = give;
    Label("TitleText", give, {0, 180}, {500, 50}, "放弃工作", 34);
    Label("InfoText", give, {0, 110}, {500, 50}, "现在放弃只能获得已赚取的收益", 24);
    Label("TakeLabel", give, {-120, 40}, {200, 44}, "已赚取", 24);
    view->takeRewardText = Label("takeRewardText", give, {40, 40}, {120, 44}, "", 28);
    view->GUmoodAddText = Label("GUmoodAddText", give, {160, 40}, {120, 44}, "", 24);
    Label("LeftLabel", give, {-120, -20}, {200, 44}, "未赚取", 24);
    view->rewardLeftText = Label("rewardLeftText", give, {40, -20}, {120, 44}, "", 28);
    UILayout::MakeButton("GiveupBt", give, {-120, -160}, {200, 80}, UILayout::kCancel, "放弃")
        ->onClick.AddListener(on(&WorkingPopView::OnGiveup));
    UILayout::MakeButton("CancelBt", give, {120, -160}, {200, 80}, UILayout::kConfirm, "继续")
        ->onClick.AddListener(on(&WorkingPopView::OnCancelGiveup));
    view->complete = UILayout::Stretch("complete", bg);
    view->complete->SetActive(false);
    engine::Node* speed = UILayout::Stretch("getSpeedup", bg);
    view->getSpeedup = speed;
    Label("TitleText", speed, {0, 150}, {500, 50}, "加速值恢复", 34);
    UILayout::MakeButton("VideoBt", speed, {0, -120}, {240, 80}, UILayout::kVideo, "观看视频")
        ->onClick.AddListener(on(&WorkingPopView::OnGetSpeedUp));
    PopupLayout::CloseButton(bg, size);
    // Found by name, so the frame's button must be called btnClose; without such a node no
    // listener is added.
    if (engine::Node* close = bg->Find("btnClose"))
        close->GetComponent<engine::Button>()->onClick.AddListener(on(&WorkingPopView::OnCancelGiveup));
}
