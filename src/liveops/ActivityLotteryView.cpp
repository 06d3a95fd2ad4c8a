/*
 * Drives the activity window. OnOpen hides the rules, task and exchange pages so that the draw tab
 * is in view, and the button handlers then bring pages up over it. Those three pages exclude one
 * another: opening one hides the other two, while the prize showcase is switched by itself. The
 * red dots are worked out afresh from ActivityLotteryProxy on opening and at every RewardViewClose
 * event.
 */
#include "liveops/ActivityLotteryView.h"

#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/save/records/LiveopsRecords.h"
#include "engine/core/Node.h"
#include "liveops/ActivityLotteryProxy.h"
#include "liveops/ActivityPages.h"
#include "liveops/HttpManager.h"
#include "ui/frame/NodeShow.h"

using ui::Show;

void ActivityLotteryView::OnEnable() {
    BaseView::OnEnable();
    // Opening the exchange page by event runs the button's own handler, so the page switching and
    // the report are the same either way.
    ListenerManager::Add(GEventType::ShowExchangeView, {{this, "ActivityLotteryView::OnBtnExchangeClick"}, [this](const EventArgs&) {
        OnBtnExchangeClick();
    }}, this);
    ListenerManager::Add(GEventType::RewardViewClose, {{this, "ActivityLotteryView::RefreshRedPoint"}, [this](const EventArgs&) {
        RefreshRedPoint();
    }}, this);
}

void ActivityLotteryView::OnDisable() {
    // The callbacks capture `this`, so what OnEnable adds has to be removed here under the same
    // owner pointer.
    ListenerManager::Remove(GEventType::ShowExchangeView, this);
    ListenerManager::Remove(GEventType::RewardViewClose, this);
    BaseView::OnDisable();
}

void ActivityLotteryView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    RefreshRedPoint();
    Show(tipsNode, false);
    Show(taskNode, false);
    Show(exchangeNode, false);
    Platform::ReportTurnTableShow("抽奖界面");
    ActivityLotteryInfo& info = ActivityLotteryProxy::Info();
    if (info.isFirstLottery) {
        // Must come after the three hides above, or the rules would vanish again at once. The
        // cleared flag is saved straight away, so that a quit does not bring them back.
        ShowTips();
        info.isFirstLottery = false;
        PlayerPrefsManager::Save();
        Platform::ReportTurnTableShow("规则说明界面");
    }
    Show(btnTask, !ActivityLotteryProxy::IsBiggerThanLotteryTime());
    if (!PlayerPrefsManager::userData.isPlayerUnlock) HttpManager::PlayerUnlock();
}

void ActivityLotteryView::RefreshRedPoint() {
    Show(exchangeRedNode, ActivityLotteryProxy::IsAnyExchagneEnough());
    Show(taskRedNode, ActivityLotteryProxy::isAnyTaskComplete());
}

void ActivityLotteryView::ShowTips() {
    // Called at every showing; FillTexts does its work on the first call and returns early
    // afterwards.
    if (tips) tips->FillTexts();
    Show(tipsNode, true);
}

void ActivityLotteryView::OnBtnCloseClick() {
    Close(true);
}

void ActivityLotteryView::OnBtnExchangeClick() {
    Show(exchangeNode, true);
    Show(tipsNode, false);
    Show(taskNode, false);
    Platform::ReportTurnTableShow("兑换界面");
}

void ActivityLotteryView::OnBtnInstructionClick() {
    ShowTips();
    Show(taskNode, false);
    Show(exchangeNode, false);
    Platform::ReportTurnTableShow("规则说明界面");
}

void ActivityLotteryView::OnBtnTaskClick() {
    Show(taskNode, true);
    Show(tipsNode, false);
    Show(exchangeNode, false);
    Platform::ReportTurnTableShow("任务界面");
}

void ActivityLotteryView::OnBtnShowRewardClick() {
    Show(showRewardNode, true);
    Platform::ReportTurnTableShow("奖励展示界面");
}

void ActivityLotteryView::OnCloseShowRewardClick() { Show(showRewardNode, false); }
void ActivityLotteryView::OnCloseTipsClick() { Show(tipsNode, false); }
void ActivityLotteryView::OnCloseTaskClick() { Show(taskNode, false); }
void ActivityLotteryView::OnCloseExchangeClick() { Show(exchangeNode, false); }
