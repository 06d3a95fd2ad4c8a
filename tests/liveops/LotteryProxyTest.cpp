// The gacha's model on the shipped pools: the day's free draws and their cooldown across ticks,
// restarts and day resets, and the prizes of a single and a ten draw.
#include <algorithm>

#include "LiveopsFixture.h"
#include "liveops/LotteryProxy.h"

namespace liveops {
namespace {

// Three free draws a day, 300 s apart; the ten draw as shipped.
const std::map<std::string, std::string> kThreeFree = {
    {"Lottery.txt", "1^1^103^1^7001^1^3^300^7101^0^0^0\n2^2^103^1^7002^10^0^0^7101^10^7102^7103\n"}};

class LotteryProxyTest : public LiveopsTest {};

TEST_F(LotteryProxyTest, ANewSaveGetsTheDaysFreeDrawsAndThePricesOfTheTable) {
    Start();
    EXPECT_EQ(LotteryProxy::GetNowFreeNum(), 1);  // -1 in the new record
    EXPECT_EQ(LotteryProxy::GetTotalFreeNum(), 1);
    EXPECT_EQ(LotteryProxy::GetOnceGoldNum(), 100);
    EXPECT_EQ(LotteryProxy::GetTenGoldNum(), 900);
    EXPECT_EQ(LotteryProxy::GetConsumeById(424242), 0);  // no rows: free
    EXPECT_TRUE(LotteryProxy::IsLotteryRed());
    EXPECT_FALSE(LotteryProxy::IsLotteryUnlock());  // the WC is still locked
}

TEST_F(LotteryProxyTest, FreeDrawsCoolDownBetweenThemAndTheDayResetRestoresThemAloneOfTheCooldown) {
    Start(kThreeFree);
    ASSERT_EQ(LotteryProxy::GetNowFreeNum(), 3);
    LotteryProxy::RereshFreeCount();
    EXPECT_EQ(LotteryProxy::GetNowFreeNum(), 2);
    EXPECT_EQ(LotteryProxy::GetNowColdTime(), 300);
    EXPECT_FALSE(LotteryProxy::IsLotteryRed());
    Tick(299);
    EXPECT_FALSE(LotteryProxy::IsLotteryCold());
    Tick();
    EXPECT_TRUE(LotteryProxy::IsLotteryCold());
    EXPECT_TRUE(LotteryProxy::IsLotteryRed());
    LotteryProxy::RereshFreeCount();
    Tick(300);
    LotteryProxy::RereshFreeCount();  // the last one starts no cooldown
    EXPECT_EQ(LotteryProxy::GetNowFreeNum(), 0);
    EXPECT_EQ(LotteryProxy::GetNowColdTime(), 0);
    EXPECT_TRUE(LotteryProxy::IsLotteryCold());
    EXPECT_FALSE(LotteryProxy::IsLotteryRed());

    GameHooks::RunDayReset();
    EXPECT_EQ(LotteryProxy::GetNowFreeNum(), 3);
    LotteryProxy::RereshFreeCount();
    Tick(10);
    GameHooks::RunDayReset();
    EXPECT_EQ(LotteryProxy::GetNowFreeNum(), 3);
    EXPECT_EQ(LotteryProxy::GetNowColdTime(), 290);  // the running cooldown goes on
}

// A cooldown stored at a restart is its length less the time since it began: a game closed 100 s
// into a 300 s cooldown and started 150 s after its start has 150 s left (the 100 s counted before
// the close are not taken off again).
TEST_F(LotteryProxyTest, TheFirstTickAfterAStartTakesTheTimeAwayOffTheStoredCooldown) {
    struct Case {
        double startedAgo;  // seconds from the cooldown's start to the restart
        int stored;         // seconds left when the game closed
        int left;           // after the first tick
        bool cold;
    };
    for (Case c : {Case{150, 200, 150, false}, Case{400, 200, 0, true}, Case{-5000, 200, 200, false}}) {
        SCOPED_TRACE(c.startedAgo);
        Start();
        Info().lastFreeStartTime = kNow - c.startedAgo;
        Info().lotteryColdTime = c.stored;
        LotteryProxy::Reset();  // a fresh run: the first tick has not come yet
        LotteryProxy::InitLotteryData();
        LotteryProxy::RefreshLotteryColdTime();
        EXPECT_EQ(LotteryProxy::GetNowColdTime(), c.left);  // a stamp ahead never lengthens it
        EXPECT_EQ(LotteryProxy::IsLotteryCold(), c.cold);
        LotteryProxy::RefreshLotteryColdTime();  // only the first tick's
        EXPECT_EQ(LotteryProxy::GetNowColdTime(), c.left);
        TearDown();
        SetUp();
    }
}

TEST_F(LotteryProxyTest, ASingleDrawPicksFromItsPoolAndATenDrawEndsOnTheGuaranteedPool) {
    Start();
    std::vector<LotteryProxy::Prize> one = LotteryProxy::GetLotteryReardList(1);
    ASSERT_EQ(one.size(), 1u);
    std::vector<int> single = {1, 2, 300001, 300002, 300003, 300004, 300005};  // pool 7101's items
    EXPECT_NE(std::find(single.begin(), single.end(), one[0].itemId), single.end());
    std::vector<LotteryProxy::Prize> ten = LotteryProxy::GetLotteryReardList(10);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.back().itemId, 300005);  // pool 7102
    EXPECT_EQ(ten.back().count, 1);
    std::vector<const DropCfg*> all = LotteryProxy::GetAllDropData();
    EXPECT_EQ(all.size(), 8u);  // seven single-pool rows (also the ten pool) and the guaranteed one
}

}  // namespace
}  // namespace liveops
