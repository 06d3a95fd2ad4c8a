// The prize-lottery activity's model: its windows and day index on the device clock (tables laid
// over the shipped ones), a bad date, the daily count on the day reset, milestones claimed once
// across a restart, the stored values checked at load, the first registration's reset, draws,
// the exchange and the end-of-activity conversion.
#include "LiveopsFixture.h"
#include "config/CfgManager.h"
#include "core/save/records/LiveopsRecords.h"
#include "liveops/ActivityLotteryProxy.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"

namespace liveops {
namespace {

constexpr int64_t kDay = 86400;
// 2027-01-10 00:00:00 as plain calendar seconds (the device clock below runs at UTC+0).
constexpr int64_t kOpen = 1799539200;

// The activity 2027-01-10 to 01-20, draws 01-10 to 01-15, two slots on day 1 and one on day 2.
const std::map<std::string, std::string> kWindows = {
    {"Activity.txt", "1^1^2027-01-10 00:00:00^2027-01-20 00:00:00^0^6400001\n"},
    {"ActivityLottery.txt",
     "1^2027-01-10 00:00:00^2027-01-15 00:00:00^1^1^1^500^prize_gold^0^0\n"
     "2^2027-01-10 00:00:00^2027-01-15 00:00:00^1^2^200004^1^prize_pillow^0^0\n"
     "3^2027-01-10 00:00:00^2027-01-15 00:00:00^2^3^200003^5^prize_cash^0^0\n"},
};

class ActivityLotteryProxyTest : public LiveopsTest {
protected:
    void At(int64_t local) { driver->clock().SetUtc(local); }
    static ActivityLotteryInfo& Info() { return ActivityLotteryProxy::Info(); }
    static std::vector<int> SlotIds() {
        std::vector<int> ids;
        for (const ActivityLotteryCfg* r : ActivityLotteryProxy::GetLotteryData()) ids.push_back(r->Id);
        return ids;
    }
    // Saves, reloads the record and runs the model's Init, as a restart does.
    static void Restart() {
        std::string saved = PlayerPrefsManager::userData.ToJson();
        PlayerPrefsManager::userData = *UserData::FromJson(saved);
        ActivityLotteryProxy::Init();
    }
};

TEST_F(ActivityLotteryProxyTest, WindowsOpenAtTheirStartCloseAtTheirEndAndTheDayPicksTheSlots) {
    Start(kWindows);
    struct Case {
        int64_t at;
        bool activity, lottery, over;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {kOpen - kDay - 1, false, false, false, {}},         // more than a day before: no day
        {kOpen - 1, false, false, false, {1, 2}},            // less than a day before: day 1
        {kOpen, true, true, false, {1, 2}},                  // the opening second is inside
        {kOpen + kDay + 1, true, true, false, {3}},          // day 2
        {kOpen + 5 * kDay - 1, true, true, false, {}},       // day 5 has no slots
        {kOpen + 5 * kDay, true, false, true, {}},           // the draw window's end is outside
        {kOpen + 10 * kDay - 1, true, false, true, {}},
        {kOpen + 10 * kDay, false, false, true, {}},         // the activity's end too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at - kOpen);
        At(c.at);
        EXPECT_EQ(ActivityLotteryProxy::IsInActivityTime(), c.activity);
        EXPECT_EQ(ActivityLotteryProxy::IsInLotteryTime(), c.lottery);
        EXPECT_EQ(ActivityLotteryProxy::IsBiggerThanLotteryTime(), c.over);
        EXPECT_EQ(SlotIds(), c.slots);
    }
}

TEST_F(ActivityLotteryProxyTest, ABadDateIsReportedWithItsRowAndKeepsTheWindowClosed) {
    Start({{"ActivityLottery.txt", "1^2027-02-30 00:00:00^2027-03-15 00:00:00^1^1^1^500^prize_gold^0^0\n"},
           {"Activity.txt", "1^1^2027-01-10 00:00:00^soon^0^6400001\n"}});
    EXPECT_TRUE(driver->log().Contains("ActivityLottery row 1: OpenTime \"2027-02-30 00:00:00\" is not a date"));
    EXPECT_TRUE(driver->log().Contains("Activity row 1: EndTime \"soon\" is not a date"));
    At(kOpen + 40 * kDay);
    EXPECT_FALSE(ActivityLotteryProxy::IsInActivityTime());
    EXPECT_FALSE(ActivityLotteryProxy::IsInLotteryTime());
    EXPECT_FALSE(ActivityLotteryProxy::IsBiggerThanLotteryTime());
    EXPECT_TRUE(ActivityLotteryProxy::GetLotteryData().empty());
}

// The daily count follows the game's day reset, never the device's date.
TEST_F(ActivityLotteryProxyTest, TheDayResetClearsTodaysDrawsAndTheDeviceDateDoesNot) {
    Start(kWindows);
    At(kOpen);
    ActivityLotteryProxy::AddLotteryTotalCount();
    ActivityLotteryProxy::AddLotteryTotalCount();
    At(kOpen + 3 * kDay);
    EXPECT_EQ(ActivityLotteryProxy::GetEveryDayCount(), 2);
    GameHooks::RunDayReset();
    EXPECT_EQ(ActivityLotteryProxy::GetEveryDayCount(), 0);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryTotalCount(), 2);
}

TEST_F(ActivityLotteryProxyTest, AMilestonePaysOnceWhenReachedAndStaysClaimedAfterARestart) {
    Start();
    ASSERT_EQ(Info().rewardGetList, std::vector<bool>(4, false));  // one flag per milestone (5, 10, 20, 50)
    EXPECT_FALSE(ActivityLotteryProxy::ClaimMilestone(0));          // not reached
    for (int i = 0; i < 5; ++i) ActivityLotteryProxy::AddLotteryTotalCount();
    EXPECT_TRUE(ActivityLotteryProxy::ClaimMilestone(0));
    EXPECT_FALSE(ActivityLotteryProxy::ClaimMilestone(0));  // once
    EXPECT_FALSE(ActivityLotteryProxy::ClaimMilestone(1));
    EXPECT_FALSE(ActivityLotteryProxy::ClaimMilestone(4));  // past the end
    EXPECT_FALSE(ActivityLotteryProxy::IsRewardByIndex(9));
    ActivityLotteryProxy::SetRewardGetByIndex(9);  // ignored
    Restart();
    EXPECT_EQ(Info().rewardGetList, (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(ActivityLotteryProxy::ClaimMilestone(0));
}

// A negative count starts at 0 with an error line; a list made before milestones were added gets
// unclaimed flags for them (else they could never be claimed).
TEST_F(ActivityLotteryProxyTest, StoredValuesAreCheckedAtLoad) {
    Start();
    Info().everyDayCount = -2;
    Info().lotteryTotalCount = -7;
    Info().rewardGetList = {true, true};
    driver->log().Clear();
    Restart();
    EXPECT_EQ(Info().everyDayCount, 0);
    EXPECT_EQ(Info().lotteryTotalCount, 0);
    EXPECT_TRUE(driver->log().Contains("stored everyDayCount -2 is negative"));
    EXPECT_TRUE(driver->log().Contains("stored lotteryTotalCount -7 is negative"));
    EXPECT_EQ(Info().rewardGetList, (std::vector<bool>{true, true, false, false}));
}

TEST_F(ActivityLotteryProxyTest, TheFirstRegistrationStartsTheProgressOver) {
    Start();
    Info().isAmuMoneyExchanged = true;
    Info().lotteryTotalCount = 12;
    Info().rewardGetList = {true, true, true};
    Info().everyDayCount = 3;
    ActivityLotteryProxy::ResetForRegister();
    EXPECT_FALSE(Info().isAmuMoneyExchanged);
    EXPECT_EQ(Info().lotteryTotalCount, 0);
    EXPECT_EQ(Info().rewardGetList, std::vector<bool>(4, false));
    EXPECT_EQ(Info().everyDayCount, 3);
}

// The draw in flight lives in the model: its ticket is held back (not spent in the save) when sent, one waits at a time
// (whatever window presses), a failure gives the ticket back and a late answer still counts once.
TEST_F(ActivityLotteryProxyTest, ADrawReservesItsTicketCountsOnceAndGrantsCoinsOnce) {
    Start(kWindows);
    At(kOpen);
    ActivityLotteryProxy::AddLotteryCardCount(2);
    double money = PlayerPrefsManager::userData.money;
    int draw = ActivityLotteryProxy::SendDraw(false);
    ASSERT_NE(draw, 0);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), 1);  // reserved
    // but still in the save: a quit before the answer keeps the ticket
    EXPECT_EQ(ItemProxy::GetItemNum(ActivityLotteryProxy::kLotteryCard), 2);
    EXPECT_EQ(ActivityLotteryProxy::SendDraw(false), 0);        // a second press, or a reopened window
    EXPECT_TRUE(ActivityLotteryProxy::DrawWaiting());
    const ActivityLotteryCfg* slot = ActivityLotteryProxy::AnswerDraw(draw, 1);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Id, 1);
    EXPECT_EQ(ActivityLotteryProxy::AnswerDraw(draw, 1), nullptr);  // answered already
    EXPECT_EQ(PlayerPrefsManager::userData.money, money + 500);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), 1);

    draw = ActivityLotteryProxy::SendDraw(false);
    ActivityLotteryProxy::FailDraw(draw);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), 1);  // given back
    EXPECT_FALSE(ActivityLotteryProxy::DrawWaiting());
    slot = ActivityLotteryProxy::AnswerDraw(draw, 200004);  // the service made it after all
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Id, 2);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), 0);
    EXPECT_EQ(ActivityLotteryProxy::AnswerDraw(draw, 200004), nullptr);

    // A prize none of the slots names still counts and keeps its ticket.
    ActivityLotteryProxy::AddLotteryCardCount(1);
    EXPECT_EQ(ActivityLotteryProxy::AnswerDraw(ActivityLotteryProxy::SendDraw(false), 200003), nullptr);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), 0);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryTotalCount(), 3);
    EXPECT_EQ(ActivityLotteryProxy::GetEveryDayCount(), 3);
    EXPECT_EQ(PlayerPrefsManager::userData.money, money + 500);
    EXPECT_EQ(ActivityLotteryProxy::SendDraw(false), 0);  // no ticket
}

// The prize is looked up among the slots shown when the draw was sent: answered on the next day,
// whose slots no longer hold it, the draw still pays it.
TEST_F(ActivityLotteryProxyTest, AnAnswerAfterTheDayEndedPaysThePrizeShownWhenSent) {
    Start(kWindows);
    At(kOpen + kDay - 60);
    ActivityLotteryProxy::AddLotteryCardCount(1);
    int draw = ActivityLotteryProxy::SendDraw(false);
    At(kOpen + kDay + 60);
    double money = PlayerPrefsManager::userData.money;
    const ActivityLotteryCfg* slot = ActivityLotteryProxy::AnswerDraw(draw, 1);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Id, 1);
    EXPECT_EQ(PlayerPrefsManager::userData.money, money + 500);
}

// Reaching a multiple of five earns one free draw, however often its result is closed; the free
// draw needs it, takes no ticket, keeps it when it fails and spends it with its answer.
TEST_F(ActivityLotteryProxyTest, TheFifthDrawEarnsOneFreeDrawSpentByItsAnswer) {
    Start(kWindows);
    At(kOpen);
    for (int i = 0; i < 4; ++i) ActivityLotteryProxy::AddLotteryTotalCount();
    ActivityLotteryProxy::AddLotteryCardCount(1);
    EXPECT_EQ(ActivityLotteryProxy::SendDraw(true), 0);  // none earned yet
    ActivityLotteryProxy::AnswerDraw(ActivityLotteryProxy::SendDraw(false), 200004);
    EXPECT_TRUE(ActivityLotteryProxy::BonusDrawReady());
    int free = ActivityLotteryProxy::SendDraw(true);
    ASSERT_NE(free, 0);
    EXPECT_FALSE(ActivityLotteryProxy::BonusDrawReady());  // while it waits
    EXPECT_EQ(ActivityLotteryProxy::SendDraw(true), 0);
    ActivityLotteryProxy::FailDraw(free);
    EXPECT_TRUE(ActivityLotteryProxy::BonusDrawReady());
    ActivityLotteryProxy::AnswerDraw(ActivityLotteryProxy::SendDraw(true), 200004);
    EXPECT_FALSE(ActivityLotteryProxy::BonusDrawReady());
    EXPECT_EQ(ActivityLotteryProxy::SendDraw(true), 0);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryTotalCount(), 6);
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), 0);
}

TEST_F(ActivityLotteryProxyTest, AnOfferIsPaidOnceAndOnlyWhileAffordable) {
    Start();
    const ExchangeCfg* ticket = CfgManager::GetCfg<ExchangeCfg>(1);  // 100 coins: 1 ticket
    const ExchangeCfg* spirit = CfgManager::GetCfg<ExchangeCfg>(2);  // 50 coins: 20 spirit
    ASSERT_TRUE(ticket && spirit);
    EXPECT_FALSE(ActivityLotteryProxy::IsAnyExchagneEnough());
    ActivityLotteryProxy::AddAmuMoney(150);
    EXPECT_TRUE(ActivityLotteryProxy::IsAnyExchagneEnough());
    EXPECT_TRUE(ActivityLotteryProxy::Exchange(*ticket));
    EXPECT_FALSE(ActivityLotteryProxy::Exchange(*ticket));  // 50 left
    EXPECT_EQ(ActivityLotteryProxy::GetLotteryCardCount(), 1);
    int before = RoleProxy::GetAtt(AttType::Spirit);
    EXPECT_TRUE(ActivityLotteryProxy::Exchange(*spirit));
    EXPECT_EQ(RoleProxy::GetAtt(AttType::Spirit), before + 20);
    EXPECT_EQ(ActivityLotteryProxy::GetAmuMoney(), 0);
    EXPECT_FALSE(ActivityLotteryProxy::IsAnyExchagneEnough());
}

// Prices: coin 100 gold and 0.5 diamond, ticket 50 gold and 0.3 diamond (shipped Item rows).
TEST_F(ActivityLotteryProxyTest, TheConversionTruncatesDiamondsInSinglePrecisionAndPaysOnce) {
    Start();
    ActivityLotteryProxy::AddLotteryCardCount(1);
    ActivityLotteryProxy::Conversion one = ActivityLotteryProxy::GetConversion();
    EXPECT_EQ(one.gold, 50);
    EXPECT_EQ(one.diamond, 0);  // 0.3 truncated
    ActivityLotteryProxy::AddLotteryCardCount(4);
    ActivityLotteryProxy::AddAmuMoney(3);
    ActivityLotteryProxy::Conversion c = ActivityLotteryProxy::GetConversion();
    EXPECT_EQ(c.coins, 3);
    EXPECT_EQ(c.tickets, 5);
    EXPECT_EQ(c.gold, 550);
    EXPECT_EQ(c.diamond, 3);  // 1.5 + 1.5
    double money = PlayerPrefsManager::userData.money, diamond = PlayerPrefsManager::userData.diamond;
    EXPECT_TRUE(ActivityLotteryProxy::ClaimConversion());
    EXPECT_FALSE(ActivityLotteryProxy::ClaimConversion());
    EXPECT_EQ(PlayerPrefsManager::userData.money, money + 550);
    EXPECT_EQ(PlayerPrefsManager::userData.diamond, diamond + 3);
    EXPECT_FALSE(ActivityLotteryProxy::HasLeftover());
    EXPECT_TRUE(Info().isAmuMoneyExchanged);
}

// The home button: hidden once the save registered after the draws, or before the open limit;
// after the activity only while something is left to convert.
TEST_F(ActivityLotteryProxyTest, TheHomeButtonFollowsTheLimitTheWindowAndTheLeftovers) {
    Start(kWindows);  // limit 0: open from the start
    At(kOpen);
    EXPECT_TRUE(ActivityLotteryProxy::IsMainBtnAct());
    PlayerPrefsManager::userData.isBiggerThanLotteryTime = 2;
    EXPECT_FALSE(ActivityLotteryProxy::IsMainBtnAct());
    PlayerPrefsManager::userData.isBiggerThanLotteryTime = 1;
    At(kOpen + 10 * kDay);
    EXPECT_FALSE(ActivityLotteryProxy::IsMainBtnAct());
    ActivityLotteryProxy::AddAmuMoney(1);
    EXPECT_TRUE(ActivityLotteryProxy::IsMainBtnAct());
    ActivityLotteryProxy::ClaimConversion();
    EXPECT_FALSE(ActivityLotteryProxy::IsMainBtnAct());
}

}  // namespace
}  // namespace liveops
