// The activity window without the service: the rules page shown once per save with its dates, the
// draw button's refusals, a milestone claimed once through the reward popup, the address form's
// checks, the cash-code card's expiry and the past-draw dates, the exchange shop and the
// end-of-activity conversion.
#include "LiveopsFixture.h"
#include "config/CfgManager.h"
#include "core/save/records/LiveopsRecords.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "liveops/ActivityLotteryProxy.h"
#include "liveops/ActivityLotteryView.h"
#include "liveops/ActivityPages.h"
#include "liveops/LotteryCtr.h"
#include "liveops/LotteryNodes.h"
#include "liveops/LotteryTipsView.h"
#include "state/CommonRewardView.h"
#include "ui/common/ToastManager.h"

namespace liveops {
namespace {

// Seconds in a day; used only in offsets from a timestamp, such as issue times for the cash code.
constexpr int64_t kDay = 86400;
constexpr int64_t kNowLocal = 1798459200;  // 2026-12-28 12:00, day 9 of the shipped draws
// The end second is already outside the draw window, so setting the clock to exactly this value
// means the draws are over.
constexpr int64_t kDrawsEnd = 1808092800;  // 2027-04-19 00:00

// The tests use the shipped tables with the clock inside the draws. SetUp fixes the clock after
// Start, and a test that needs another date moves it itself.
class ActivityLotteryViewTest : public LiveopsTest {
protected:
    void SetUp() override {
        LiveopsTest::SetUp();
        Start();
        driver->clock().SetUtc(kNowLocal);
    }
    // Advances half a second before looking the view up. The result is null when the view is not
    // there or has another type.
    ActivityLotteryView* Open() {
        ViewManager::OpenView(ViewType::ActivityLotteryView);
        driver->Advance(0.5);
        return dynamic_cast<ActivityLotteryView*>(ViewManager::GetView(ViewType::ActivityLotteryView));
    }
    // Text of the last toast in the list, or an empty string when there is none, since back()
    // needs a non-empty list.
    static std::string LastToast() {
        const auto& items = ToastManager::Items();
        return items.empty() ? std::string() : items.back()->TipsText->text();
    }
    static bool Shown(const std::string& path) { return engine::Driver::Shown(path); }
};

TEST_F(ActivityLotteryViewTest, TheRulesShowByThemselvesOnceWithTheTablesDates) {
    ActivityLotteryView* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Shown("#tipsNode"));
    // Opening the window cleared this stored flag, which is why the second opening below keeps the
    // rules closed.
    EXPECT_FALSE(ActivityLotteryProxy::Info().isFirstLottery);
    EXPECT_EQ(engine::Driver::Text("#activityTime"), "填写信息时间：2026/12/20 0点 - 2027/4/30 0点");
    EXPECT_EQ(engine::Driver::Text("#lotteryTime"), "活动时间：2026/12/20 0点 - 2027/4/19 0点");
    // The rules text must hold real line breaks.
    EXPECT_NE(engine::Driver::Text("#tipsNode/textDesc")->find("\r\n"), std::string::npos);
    EXPECT_TRUE(Shown("#btnTask"));
    v->OnBtnCloseClick();
    driver->Advance(0.5);
    // Later openings keep the rules closed; after the draws the task button is gone.
    driver->clock().SetUtc(kDrawsEnd);
    // The draws end on 4/19 but the activity runs to 4/30, so the window still opens and only its
    // draw parts change.
    Open();
    EXPECT_FALSE(Shown("#tipsNode"));
    EXPECT_FALSE(Shown("#btnTask"));
    EXPECT_EQ(engine::Driver::Text("#textRemainCount"), "抽奖活动已结束");
}

// Outside the draws, past the daily limit, and without a ticket (the shop opens).
TEST_F(ActivityLotteryViewTest, TheDrawButtonRefusesWithoutSpendingAnything) {
    ActivityLotteryView* v = Open();
    // On a fresh save the rules page opens by itself, so it is closed before the button is
    // pressed.
    v->OnCloseTipsClick();
    LotteryCtr* c = v->lotteryCtr;
    c->OnBtnLotteryClick();
    EXPECT_TRUE(Shown("#exchangeNode"));
    EXPECT_FALSE(c->Waiting());
    // With a ticket in hand, the refusal below can only come from the daily limit.
    // AddLotteryTotalCount raises the daily count along with the total.
    ActivityLotteryProxy::AddLotteryCardCount(1);
    for (int i = 0; i < ActivityLotteryProxy::kDailyLimit; ++i) ActivityLotteryProxy::AddLotteryTotalCount();
    // A free draw is held to the daily limit as well, and the refusal must not use it up.
    c->isFreeLottery = true;
    c->OnBtnLotteryClick();
    EXPECT_EQ(LastToast(), "今日抽奖次数达到上限，请明日继续");
    EXPECT_FALSE(c->Waiting());
    EXPECT_TRUE(c->isFreeLottery);  // kept for the next press
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), 1);
    // Moving the clock does not clear the daily count, so the limit is still reached here; the
    // text expected is the one for ended draws.
    driver->clock().SetUtc(kDrawsEnd);
    c->OnBtnLotteryClick();
    EXPECT_EQ(engine::Driver::Text("#textRemainCount"), "抽奖活动已结束");
}

TEST_F(ActivityLotteryViewTest, AReachedMilestoneIsClaimedOnceThroughTheRewardPopup) {
    // The draws are counted before the window opens, so the first milestone (5 draws) is already
    // reached when its item is shown.
    for (int i = 0; i < 5; ++i) ActivityLotteryProxy::AddLotteryTotalCount();
    ActivityLotteryView* v = Open();
    ASSERT_EQ(v->lotteryCtr->accumulateList.size(), 4u);
    AccumulateItem* first = v->lotteryCtr->accumulateList[0];
    EXPECT_TRUE(first->btnGot->interactable());
    // Node names count from 1 and the list from 0, so AccumulateItem2 is the milestone at index 1.
    EXPECT_FALSE(Shown("#AccumulateItem2/btnGot"));  // 10 draws needed
    EXPECT_EQ(engine::Driver::Text("#AccumulateItem2/textName"), "抽奖10次");
    int tickets = ActivityLotteryProxy::GetLotteryCardCount();
    // Two clicks with no frame between them; a second payment would show as two extra tickets
    // below.
    first->OnClick();
    first->OnClick();
    driver->Advance(0.5);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), tickets + 1);  // Drop 6001: a ticket and 10 diamonds
    EXPECT_TRUE(ActivityLotteryProxy::IsRewardByIndex(0));
    EXPECT_FALSE(first->btnGot->interactable());
    auto* popup = dynamic_cast<CommonRewardView*>(ViewManager::GetView(ViewType::CommonRewardView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->session()->Data().rewardTitle, "实物抽奖累积奖励");
}

TEST_F(ActivityLotteryViewTest, TheAddressFormChecksNamePhoneAndAddressInThatOrder) {
    ActivityLotteryView* v = Open();
    // The form is opened straight from prize row 3, so no draw or service answer is needed.
    v->lotteryCtr->ShowAddressNode(CfgManager::GetCfg<ActivityLotteryCfg>(3));
    driver->Step();
    EXPECT_EQ(engine::Driver::Text("#addressNode/textDesc"),
              "恭喜获得定制抱枕，请正确填写邮寄信息，以便能准确获得奖品。");
    auto* form = v->lotteryCtr->addressNode->GetComponent<FillAddressNode>();
    struct Case {
        std::string name, phone, address, toast;
    };
    // Each row breaks one check, and some break later ones too, so the toast shows which check ran
    // first. In the second row a name of spaces counts as empty and wins over the missing phone
    // and address. No row passes every check, so nothing is sent.
    const Case cases[] = {
        {"", "13800000000", "北京", "请填写姓名"},
        {"  ", "", "", "请填写姓名"},
        {"小明", "1380000000", "北京", "请正确填写手机号码"},     // 10 characters
        {"小明", "138000000001", "北京", "请正确填写手机号码"},   // 12
        {"小明", "一二三四五六七八九十一", "", "请填写地址"},      // 11 characters of any kind pass
    };
    for (const Case& c : cases) {
        // Several rows expect the same toast, so the phone is added to tell a failing row apart.
        SCOPED_TRACE(c.toast + " " + c.phone);
        form->textName->SetText(c.name);
        form->textPhoneNum->SetText(c.phone);
        form->textAddrress->SetText(c.address);
        form->OnBtnCommitCLick();
        EXPECT_EQ(LastToast(), c.toast);
    }
    // The fields keep no more than their limits.
    form->textName->SetText(std::string(21, 'a'));
    // The text is plain ASCII, so size() equals the number of characters: 101 are cut to 100, as
    // 21 are to 20 for the name.
    form->textAddrress->SetText(std::string(101, 'x'));
    EXPECT_EQ(form->textName->text().size(), 20u);
    EXPECT_EQ(form->textAddrress->text().size(), 100u);
}

TEST_F(ActivityLotteryViewTest, ACashCodeLastsSevenDaysAndPastDrawsShowTheirDate) {
    const int64_t now = kNowLocal;
    // The first argument is the issue time and the second the current time. At exactly seven days
    // the code has expired; at 6 days 23 hours 30 minutes, 30 minutes are left.
    EXPECT_EQ(LotteryCtr::CodeTimeText(now - 7 * kDay - 60, now), "当前兑换码已过期");
    EXPECT_EQ(LotteryCtr::CodeTimeText(now - 7 * kDay, now), "当前兑换码已过期");
    EXPECT_EQ(LotteryCtr::CodeTimeText(now - 6 * kDay - 23 * 3600 - 1800, now), "当前兑换码剩余有效时间：0天0时30分");
    EXPECT_EQ(LotteryCtr::CodeTimeText(now, now), "当前兑换码剩余有效时间：7天0时0分");
    // Month and day are not padded, hour and minute take two digits, two spaces separate date and
    // time, and seconds are dropped.
    EXPECT_EQ(RecordItem::TimeText(DateTime{2027, 1, 3, 9, 5, 0}), "2027/1/3  09:05");
    EXPECT_EQ(RecordItem::TimeText(DateTime{2026, 12, 28, 14, 30, 0}), "2026/12/28  14:30");
}

TEST_F(ActivityLotteryViewTest, AnOfferPaysOnceAndTheLastAffordableOneTurnsTheDotOff) {
    // Exactly the price of one ticket, so a single exchange leaves 0 coins and the red dot has to
    // go out.
    ActivityLotteryProxy::AddAmuMoney(100);
    ActivityLotteryView* v = Open();
    EXPECT_TRUE(Shown("#exchangeRedNode"));
    v->OnBtnExchangeClick();
    driver->Step();
    EXPECT_EQ(engine::Driver::Text("#exchangeNode/textMoney"), "100");
    auto* ticket = v->exchangeNode->FindBreadthFirst("ExchangeItem1")->GetComponent<ExchangeItem>();
    ASSERT_TRUE(ticket->btnExchange->interactable());
    // The second click comes before the next step, while the item may not be redrawn yet; it must
    // neither pay again nor take the coins below 0.
    ticket->OnBtnClick();
    ticket->OnBtnClick();
    driver->Step();
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), 1);
    EXPECT_EQ(ActivityLotteryProxy::GetAmuMoney(), 0);
    EXPECT_EQ(LastToast(), "抽奖券x1");
    EXPECT_FALSE(ticket->btnExchange->interactable());
    EXPECT_EQ(engine::Driver::Text("#exchangeNode/textMoney"), "0");
    EXPECT_FALSE(Shown("#exchangeRedNode"));
}

TEST_F(ActivityLotteryViewTest, TheConversionWindowShowsWhatIsLeftAndPaysOnce) {
    // 3 coins give 300 gold and 1.5 diamonds, 5 tickets give 250 gold and 1.5 diamonds: 550 gold
    // and 3 diamonds in the text below.
    ActivityLotteryProxy::AddAmuMoney(3);
    ActivityLotteryProxy::AddLotteryCardCount(5);
    // Opened directly while the clock is still inside the draws; the window shows the leftovers
    // whatever the date.
    ViewManager::OpenView(ViewType::LotteryTipsView);
    driver->Advance(0.5);
    auto* v = dynamic_cast<LotteryTipsView*>(ViewManager::GetView(ViewType::LotteryTipsView));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(engine::Driver::Text("#LotteryTipsView/Bg/desc"),
              "幸运大转盘活动已结束。您共剩余阿木币3，抽奖券5张，折算可获得金币550,钻石3，请领取!");
    double money = PlayerPrefsManager::userData.money;
    // The second click arrives before any time has passed for the window to close, and must add
    // nothing.
    v->OnBtnCLick();
    v->OnBtnCLick();
    driver->Advance(0.5);
    EXPECT_EQ(PlayerPrefsManager::userData.money, money + 550);
    EXPECT_FALSE(ActivityLotteryProxy::HasLeftover());
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::LotteryTipsView));
}

}  // namespace
}  // namespace liveops
