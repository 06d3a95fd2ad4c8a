/*
 * Runs the prize wheel as a chain of steps joined by callbacks and timers: a press sends the draw,
 * its answer starts the spin, a timer shows the prize, and closing the prize may start a
 * celebration that ends by pressing the button again. The flag isLotterying locks the button
 * through the animations, and the token in _waiting tells this window's current draw from an older
 * one. Tickets, counts and milestones are read from ActivityLotteryProxy, so a reopened window can
 * pick up where the model stands.
 */
#include "liveops/LotteryCtr.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/skeleton/SpineHelper.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/host/Host.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Text.h"
#include "liveops/ActivityLotteryProxy.h"
#include "liveops/HttpManager.h"
#include "liveops/LotteryNodes.h"
#include "state/RewardData.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr int64_t kDaySeconds = 86400;

using ui::Show;

}  // namespace

void LotteryCtr::OnEnable() {
    RefreshUI();
    ListenerManager::Add(GEventType::ShowRedPocketNode, {{this, "LotteryCtr::ShowRedPocketNode"}, [this](const EventArgs& a) {
        ShowRedPocketNode(EventArg<std::string>(a, 0), EventArg<DateTime>(a, 1));
    }}, this);
    ListenerManager::Add(GEventType::ShowAddressNode, {{this, "LotteryCtr::ShowAddressNode"}, [this](const EventArgs& a) {
        ShowAddressNode(EventArg<const ActivityLotteryCfg*>(a, 0));
    }}, this);
    ListenerManager::Add(GEventType::ItemNumChanged, {{this, "LotteryCtr::RefreshCardNum"}, [this](const EventArgs&) {
        RefreshCardNum();
    }}, this);
    data = ActivityLotteryProxy::GetLotteryData();
    if (spineLottery) spineLottery->PlayAnim(0, "idle", true);
    isLotterying = false;  // a draw still waiting for its answer keeps the button shut (Waiting)
    // A bonus draw earned before the window was closed is offered again, because the model and not
    // the window remembers it.
    isFreeLottery = ActivityLotteryProxy::BonusDrawReady();
}

void LotteryCtr::OnDisable() {
    // Has to name the same events as OnEnable adds. One left out would stay registered and be
    // added again at the next opening.
    for (GEventType e : {GEventType::ShowRedPocketNode, GEventType::ShowAddressNode, GEventType::ItemNumChanged})
        ListenerManager::Remove(e, this);
}

// OnDisable leaves the timers running. Their callbacks hold a plain this, so they must be gone
// before the object is.
void LotteryCtr::OnDestroy() {
    ScheduleHelper::UnScheduleOwner(this);
}

void LotteryCtr::RefreshUI() {
    SetRemainText();
    // The boxes are made once, at the first refresh that finds the list empty; later refreshes
    // only give them new contents.
    if (accumulateList.empty() && lotteryRewardContent) {
        std::vector<ActivityLotteryProxy::Milestone> all = ActivityLotteryProxy::Milestones();
        for (size_t i = 0; i < all.size(); ++i)
            accumulateList.push_back(AccumulateItem::Create("AccumulateItem" + std::to_string(i + 1),
                                                            lotteryRewardContent, static_cast<int>(i),
                                                            static_cast<int>(all.size())));
    }
    RefreshMilestones();
}

void LotteryCtr::RefreshMilestones() {
    std::vector<ActivityLotteryProxy::Milestone> all = ActivityLotteryProxy::Milestones();
    // Stops at the shorter list, since the boxes keep the number they were made with while the
    // milestones are read afresh.
    for (size_t i = 0; i < accumulateList.size() && i < all.size(); ++i)
        accumulateList[i]->RefreshUI(all[i].count, all[i].dropId, static_cast<int>(i));
}

void LotteryCtr::RefreshCardNum() {
    SetRemainText();
}

void LotteryCtr::SetRemainText() {
    if (!textRemainCount) return;
    textRemainCount->SetText(ActivityLotteryProxy::IsInLotteryTime()
                                 ? "剩余抽奖券：" + std::to_string(ActivityLotteryProxy::GetLotteryCardCount())
                                 : std::string("抽奖活动已结束"));
}

// --- drawing ---------------------------------------------------------------------------------

void LotteryCtr::OnBtnLotteryClick() {
    // Two locks for two spans. Waiting() covers a draw without an answer, even one sent by an
    // earlier window, and isLotterying goes on through the spin and the celebration.
    if (isLotterying || Waiting()) return;
    if (!ActivityLotteryProxy::IsInLotteryTime()) {
        if (textRemainCount) textRemainCount->SetText("抽奖活动已结束");
        return;
    }
    // Tested before the free draw is considered, so the daily limit stops a bonus draw as well.
    if (ActivityLotteryProxy::GetEveryDayCount() >= ActivityLotteryProxy::kDailyLimit) {
        ToastManager::ShowToast("今日抽奖次数达到上限，请明日继续", ToastEnum::Tips);
        return;
    }
    // The flag was set when the window opened or a celebration ended, so the model is asked again
    // in case the bonus has been spent since.
    if (isFreeLottery && ActivityLotteryProxy::BonusDrawReady()) {
        DoLottery(true);  // the free draw stays offered until the service answers it
    } else if (ActivityLotteryProxy::GetLotteryCardCount() >= 1) {
        DoLottery(false);
    } else {
        ListenerManager::Trigger(GEventType::ShowExchangeView, {});
    }
}

void LotteryCtr::DoLottery(bool isFree) {
    int token = ActivityLotteryProxy::SendDraw(isFree);
    if (!token) return;  // refused: a draw waits, or nothing pays for this one
    isLotterying = true;
    _waiting = token;
    // The token and the timer are set before the request goes out. If the answer came back within
    // the call itself, OnAnswer would already find the token to match and the timer to cancel.
    ScheduleHelper::ScheduleOnce({this, "LotteryCtr::GiveUpWaiting"}, [this, token] {
        GiveUpWaiting(token, "had no answer within " + std::to_string(static_cast<int>(kAnswerWaitSeconds)) + " s");
    },
                                 kAnswerWaitSeconds);
    // The request can outlast the window, so its callbacks hold a handle and ask it for the object
    // instead of keeping this.
    engine::Handle<LotteryCtr> self(this);
    HttpManager::PlayerDoLottery([self, token, isFree](const HttpBackData& answer) {
        // The service has made this draw: it counts whatever became of the window.
        const ActivityLotteryCfg* slot = ActivityLotteryProxy::AnswerDraw(token, answer.id);
        LotteryCtr* ctr = self.get();
        // The window can be alive and still have moved on: _waiting is then 0 after a time-out, or
        // the token of a newer draw.
        if (!ctr || ctr->_waiting != token) {
            engine::Log::Warning("LotteryCtr: a draw answered after its wait ended; counted, not shown");
            return;
        }
        if (isFree) ctr->isFreeLottery = false;
        ctr->OnAnswer(answer, slot);
    }, [self, token] {
        // A refused or failed draw ends the wait at once and gives the ticket back.
        ActivityLotteryProxy::FailDraw(token);
        // The model is told first because the window may be gone. GiveUpWaiting passes the same
        // token to FailDraw again, so FailDraw has to accept a token it has already closed.
        if (LotteryCtr* ctr = self.get()) ctr->GiveUpWaiting(token, "was refused or failed");
    });
}

void LotteryCtr::GiveUpWaiting(int token, const std::string& why) {
    ActivityLotteryProxy::FailDraw(token);  // the ticket back; a late answer still counts
    // Keeps an old draw from ending a newer one. If draw 7 timed out and draw 8 now waits, a late
    // failure of 7 stops here and 8 keeps its timer and its lock.
    if (_waiting != token) return;
    _waiting = 0;
    isLotterying = false;
    ScheduleHelper::UnSchedule(CallbackKey{this, "LotteryCtr::GiveUpWaiting"});
    engine::Log::Error("LotteryCtr: the draw " + why + "; no ticket is spent");
}

// Ends the wait but leaves isLotterying set, so the button stays shut until ShowLotteryResult. The
// answer and the slot are kept in members because that method runs only after the spin.
void LotteryCtr::OnAnswer(const HttpBackData& answer, const ActivityLotteryCfg* slot) {
    _waiting = 0;
    ScheduleHelper::UnSchedule(CallbackKey{this, "LotteryCtr::GiveUpWaiting"});
    lotteryData = answer;
    SetRemainText();
    activityCfg = slot;
    if (spineLottery) spineLottery->PlayAnim(0, "kai", false);
    ScheduleHelper::ScheduleOnce({this, "LotteryCtr::ShowLotteryResult"}, [this] { ShowLotteryResult(); }, kSpinSeconds);
}

void LotteryCtr::ShowLotteryResult() {
    // Released before the prize is shown, because RefreshColorEgg, called when the prize is
    // closed, starts no celebration while this is set.
    isLotterying = false;
    if (spineLottery) spineLottery->PlayAnim(0, "idle", true);
    const ActivityLotteryCfg* slot = activityCfg;
    // Without a slot the wheel just goes back to idle and no prize is shown.
    if (!slot) return;
    switch (slot->RewardType) {
        case ActivityLotteryProxy::kRewardCoins: {
            // Granted with the answer; the popup only shows it.
            RewardData d;
            d.isBusiness = false;
            d.rewardId = {slot->Condion1};
            d.rewardNum = {slot->Condion2};
            d.isItemSell = true;
            engine::Handle<LotteryCtr> self(this);
            d.callBack = [self] {
                if (self) self->RefreshColorEgg();
            };
            ViewManager::OpenView(ViewType::CommonRewardView, {d});
            break;
        }
        // Goods and cash need no callback as the coin popup does: the close methods of their nodes
        // call RefreshColorEgg themselves.
        case ActivityLotteryProxy::kRewardGoods: ShowAddressNode(slot); break;
        case ActivityLotteryProxy::kRewardCash:
            ShowRedPocketNode(lotteryData.code, TimeHelper::GetDateTime(lotteryData.code_time));
            break;
        default:
            engine::Log::Error("LotteryCtr: ActivityLottery row " + std::to_string(slot->Id) + " has RewardType " +
                               std::to_string(slot->RewardType) + "; nothing is shown");
    }
}

// --- the bonus draw --------------------------------------------------------------------------

void LotteryCtr::RefreshColorEgg() {
    // Closing the address form or the code card also leads here when it was opened from a past
    // draw, perhaps during a spin. The isLotterying test keeps the celebration from starting then.
    if (ActivityLotteryProxy::BonusDrawReady() && !isLotterying) {
        isLotterying = true;
        if (spineKaiJiang) {
            spineKaiJiang->SetActive(true);
            spineKaiJiang->PlayAnim(0, "animation", false);
        }
        ScheduleHelper::UnSchedule(CallbackKey{this, "LotteryCtr::HideSine"});
        ScheduleHelper::ScheduleOnce({this, "LotteryCtr::HideSine"}, [this] { HideSine(); }, kCelebrateSeconds);
    }
    RefreshMilestones();
}

// Both flags are set before the press, which would return at once under the lock and takes the
// free branch only with isFreeLottery. The press still passes the usual checks, such as the daily
// limit.
void LotteryCtr::HideSine() {
    if (spineKaiJiang) spineKaiJiang->SetActive(false);
    isFreeLottery = ActivityLotteryProxy::BonusDrawReady();
    isLotterying = false;
    OnBtnLotteryClick();
}

// --- the nodes over the tab ------------------------------------------------------------------

void LotteryCtr::ShowRecordNode() {
    Platform::ReportTurnTableShow("抽奖记录界面");
    Show(recordNode, true);
}

void LotteryCtr::CloseRecodeNode() {
    Show(recordNode, false);
}

void LotteryCtr::ShowAddressNode() {
    Platform::ReportTurnTableShow("填写地址界面");
    Show(addressNode, true);
}

void LotteryCtr::ShowAddressNode(const ActivityLotteryCfg* row) {
    // Shown first because the form listens for RefreshAddressNode only while enabled; an event
    // sent before that would be missed and the prize not named.
    Show(addressNode, true);
    ListenerManager::Trigger(GEventType::RefreshAddressNode, {row});
}

void LotteryCtr::CloseAddressNode() {
    Show(addressNode, false);
    RefreshColorEgg();
}

void LotteryCtr::ShowRedCoverNode() {
    Show(redPacketNode, true);
}

void LotteryCtr::ShowRedPocketNode(const std::string& code, const DateTime& issued) {
    Show(redPacketNode, true);
    if (textRedCode) textRedCode->SetText(code);
    int64_t issuedLocal = static_cast<int64_t>(issued.SecondsSinceEpoch());
    if (redCodeTime) redCodeTime->SetText(CodeTimeText(issuedLocal, engine::DeviceClock::Current().NowLocalSeconds()));
}

void LotteryCtr::CloseRedCoverNode() {
    Show(redPacketNode, false);
    RefreshColorEgg();
}

void LotteryCtr::OnBtnCopyClick() {
    engine::Host::SetClipboard(textRedCode ? textRedCode->text() : std::string());
    ToastManager::ShowToast("复制成功", ToastEnum::Tips);
}

// Both times must be on the same local clock. Issued at 100000 and seen at 200000, 100000 + 604800
// - 200000 leaves 504800 s, shown as 5 days, 20 hours and 13 minutes. Exactly 0 left counts as
// expired.
std::string LotteryCtr::CodeTimeText(int64_t issuedLocal, int64_t nowLocal) {
    int64_t left = issuedLocal + kCodeDays * kDaySeconds - nowLocal;
    if (left <= 0) return "当前兑换码已过期";
    return "当前兑换码剩余有效时间：" + std::to_string(left / kDaySeconds) + "天" +
           std::to_string(left % kDaySeconds / 3600) + "时" + std::to_string(left % 3600 / 60) + "分";
}
