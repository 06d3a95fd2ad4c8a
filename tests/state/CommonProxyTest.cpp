#include "StateFixture.h"

#include <climits>
#include <cmath>
#include <limits>
#include <set>

#include "state/HouseProxy.h"
#include "state/RewardData.h"

namespace statetest {
namespace {

using A = AttType;

class CommonProxyTest : public StateTest {};

// One row per limit type, each checked where it holds and where it fails.
TEST_F(CommonProxyTest, EveryLimitTypeDecidesByItsModel) {
    std::string rows;
    struct Case {
        int id;
        std::function<void(bool)> make;  // sets the world so the condition holds (true) or fails
    };
    int floorPercent = 0, partLv = -1, chapter = 0, work = 0;
    bool roomOpen = false, floorOpen = false, event = false, workOpen = false;
    rows += LimitRow(201, "1", "1", "20");          // work ability >= 20
    rows += LimitRow(202, "2", "1", "70");          // floor 1 built to 70 %
    rows += LimitRow(203, "3", "101001", "2");      // part at level 2
    rows += LimitRow(204, "4", "3", "0");           // room 3 open
    rows += LimitRow(205, "5", "2", "0");           // floor 2 open
    rows += LimitRow(206, "6", "2", "0");           // car 2 or better
    rows += LimitRow(207, "7", "9001", "0");        // random event on offer
    rows += LimitRow(208, "8", "1", "5");           // 5 tasks of chapter 1
    rows += LimitRow(209, "9", "1", "3");           // job 1 at level 3
    rows += LimitRow(210, "10", "2", "0");          // job 2 unlocked
    rows += LimitRow(211, "11", "6", "2");          // 6 videos for the secretary
    rows += LimitRow(212, "12", "1", "1");          // no such type
    Boot({{"Limit.txt", rows}});
    StateHooks::floorPercent = [&](int f) { return f == 1 ? floorPercent : 0; };
    StateHooks::partLevel = [&](int p) { return p == 101001 ? partLv : -1; };
    StateHooks::roomOpen = [&](int r) { return r == 3 && roomOpen; };
    StateHooks::floorOpen = [&](int f) { return f == 2 && floorOpen; };
    StateHooks::findRandomEvent = [&](int e) { return e == 9001 && event; };
    StateHooks::mainChapterFinishNum = [&](int c) { return c == 1 ? chapter : 0; };
    StateHooks::workLevel = [&](int w) { return w == 1 ? work : 0; };
    StateHooks::workUnlocked = [&](int w) { return w == 2 && workOpen; };
    const Case cases[] = {
        {201, [](bool on) { RoleProxy::SetAtt(A::AttWork, on ? 20 : 19); }},
        {202, [&](bool on) { floorPercent = on ? 70 : 69; }},
        {203, [&](bool on) { partLv = on ? 2 : 1; }},
        {204, [&](bool on) { roomOpen = on; }},
        {205, [&](bool on) { floorOpen = on; }},
        {206, [](bool on) { Data().carID = on ? 2 : 1; }},
        {207, [&](bool on) { event = on; }},
        {208, [&](bool on) { chapter = on ? 5 : 4; }},
        {209, [&](bool on) { work = on ? 3 : 2; }},
        {210, [&](bool on) { workOpen = on; }},
        {211, [](bool on) { Data().secretaryData.ADCount = on ? 6 : 5; }},
    };
    for (const Case& c : cases) {
        c.make(false);
        EXPECT_FALSE(CommonProxy::CheckLimit(c.id)) << c.id;
        c.make(true);
        EXPECT_TRUE(CommonProxy::CheckLimit(c.id)) << c.id;
    }
    EXPECT_FALSE(CommonProxy::CheckLimit(212));
}

TEST_F(CommonProxyTest, LimitsWithoutConditionsPassAndShortRowsFail) {
    Boot();
    EXPECT_TRUE(CommonProxy::CheckLimit(0));
    EXPECT_TRUE(CommonProxy::CheckLimit(777));  // no row: logged, passes
    EXPECT_TRUE(CommonProxy::CheckLimit(91));   // only type-0 positions
    EXPECT_TRUE(CommonProxy::GetCheckLimitResule(91).empty());
    RoleProxy::SetAtt(A::AttWork, 60);
    // Row 92 has two conditions but one first value: the second position fails.
    EXPECT_EQ(CommonProxy::GetCheckLimitResule(92), (std::vector<bool>{true, false}));
    EXPECT_FALSE(CommonProxy::CheckLimit(92));
}

// Weighted picks: every row with positive weight can drop, with its share of the total.
TEST_F(CommonProxyTest, PoolPicksFollowThePositiveWeights) {
    Boot();
    std::map<int, int> hits;
    for (int i = 0; i < 4000; ++i) hits[CommonProxy::GetDropCfgFromPool(7000)->Id]++;
    EXPECT_NEAR(hits[20], 2000, 150);  // weights 1 and 1
    EXPECT_NEAR(hits[21], 2000, 150);
    hits.clear();
    for (int i = 0; i < 4000; ++i) hits[CommonProxy::GetDropCfgFromPool(7001)->Id]++;
    EXPECT_EQ(hits[22], 0);  // weight 0 never wins beside a positive weight
    EXPECT_EQ(hits[23], 4000);
    EXPECT_EQ(CommonProxy::GetDropCfgFromPool(7002)->Id, 24);  // all weights 0: the first candidate
    EXPECT_EQ(CommonProxy::GetDropCfgFromPool(4242), nullptr);
    EXPECT_EQ(CommonProxy::GetRewardByDropId(4242, 1), 0);
}

// A pool whose row failed its limit at Init is filtered until every row passes once; then never again.
TEST_F(CommonProxyTest, APoolStopsFilteringOnceEveryRowPassed) {
    Boot();
    EXPECT_FALSE(CommonProxy::GetPool(7003)->IsAllAct);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CommonProxy::GetDropCfgFromPool(7003)->Id, 26);
    RoleProxy::SetAtt(A::AttWork, 50);  // row 27's limit 90 holds now
    CommonProxy::GetDropCfgFromPool(7003);
    EXPECT_TRUE(CommonProxy::GetPool(7003)->IsAllAct);
    RoleProxy::SetAtt(A::AttWork, 0);  // it fails again, but the pool is latched
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) seen.insert(CommonProxy::GetDropCfgFromPool(7003)->Id);
    EXPECT_EQ(seen, (std::set<int>{26, 27}));
}

TEST_F(CommonProxyTest, GrantAmountsTruncateTowardZeroAndSaturate) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int value;
        float multiply;
        int expected;
    };
    const Case cases[] = {{3, 1.5f, 4},          {-3, 1.5f, -4},           {100, 2, 200},
                          {7, 0, 0},             {5, NAN, 0},              {5, inf, INT_MAX},
                          {5, -inf, INT_MIN},    {INT_MAX, 2, INT_MAX},    {-5, 1e30f, INT_MIN},
                          {INT_MAX, 1, INT_MAX}, {1, 0.99999f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CommonProxy::GrantAmount(c.value, c.multiply), c.expected) << c.value << " x " << c.multiply;
}

TEST_F(CommonProxyTest, ARowGrantsEveryEntryByItsKind) {
    Boot();
    RoleProxy::SetAtt(A::Mood, 10);
    const DropCfg* row = CfgManager::GetCfgByUniqueKey<DropCfg>(7004, 1);
    EXPECT_EQ(CommonProxy::GetDropItemNumFromDropCfg(row, 1.5f), 150 + 7 + 3);
    EXPECT_EQ(Data().money, 0);  // counting grants nothing
    EXPECT_EQ(CommonProxy::GetDropItemFromDropCfg(row, 1.5f), 160);  // the unknown kind 9 is skipped
    EXPECT_EQ(Data().money, 150);
    EXPECT_EQ(Att(A::Mood), 17);
    EXPECT_EQ(ItemProxy::GetItemNum(300001), 3);
    EXPECT_EQ(CommonProxy::GetDropItemNumByDropId(5001, 2), 1000);  // row (5001, 1)
}

TEST_F(CommonProxyTest, TheFirstShortEntryOpensTheGetMorePopupWithTheWholeAmount) {
    Boot();
    EXPECT_FALSE(CommonProxy::CheckConsumeEnough(0, 1, true));
    EXPECT_FALSE(CommonProxy::CheckConsumeEnough(9999, 1, true));
    EXPECT_TRUE(sink.views.empty());

    PlayerPrefsManager::AddMoney(100);
    RoleProxy::SetAtt(A::Mood, 5);  // 8001: 100 money | 2 of 300001 | 10 mood; the 2nd and 3rd are short
    EXPECT_FALSE(CommonProxy::CheckConsumeEnough(8001, 1, true));
    EXPECT_EQ(sink.LastInts("CommonJumpView"), (std::vector<int>{300001, 2}));
    ItemProxy::AddItem(300001, 2);
    EXPECT_FALSE(CommonProxy::CheckConsumeEnough(8001, 1, true));
    EXPECT_EQ(sink.LastInts("CommonJumpView"), (std::vector<int>{107, 10}));
    EXPECT_FALSE(CommonProxy::CheckConsumeEnough(8001, 1, false));
    EXPECT_EQ(sink.views.size(), 2u);
    // An entry of an unknown kind is never payable, whatever came before it.
    PlayerPrefsManager::AddMoney(100);
    EXPECT_FALSE(CommonProxy::CheckConsumeEnough(8004, 1, true));
    EXPECT_EQ(sink.views.size(), 2u);
    EXPECT_EQ(CommonProxy::GetCurrencyConsumeNum(8004, 1), 10);
}

TEST_F(CommonProxyTest, PaymentIsAllOrNothing) {
    Boot();
    PlayerPrefsManager::AddMoney(150);
    ItemProxy::AddItem(300001, 2);
    RoleProxy::SetAtt(A::Mood, 9);
    PlayerPrefsManager::needSave = false;
    EXPECT_FALSE(CommonProxy::CheckAndConsume(8001, 1, false));  // mood short: nothing taken
    EXPECT_EQ(Data().money, 150);
    EXPECT_EQ(ItemProxy::GetItemNum(300001), 2);
    EXPECT_FALSE(PlayerPrefsManager::needSave);
    RoleProxy::SetAtt(A::Mood, 10);
    EXPECT_TRUE(CommonProxy::CheckAndConsume(8001, 1, false));
    EXPECT_EQ(Data().money, 50);
    EXPECT_EQ(ItemProxy::GetItemNum(300001), 0);
    EXPECT_EQ(Att(A::Mood), 0);
    // A diamond cost takes diamonds.
    PlayerPrefsManager::AddDiamond(60);
    EXPECT_TRUE(CommonProxy::CheckAndConsume(8002, 1, false));
    EXPECT_EQ(Data().diamond, 10);
    // Two entries of one item need both amounts: 3 held do not pay 2 + 2.
    ItemProxy::AddItem(300001, 3);
    EXPECT_FALSE(CommonProxy::CheckAndConsume(8006, 1, true));
    EXPECT_EQ(ItemProxy::GetItemNum(300001), 3);
    EXPECT_EQ(sink.LastInts("CommonJumpView"), (std::vector<int>{300001, 4}));
}

TEST_F(CommonProxyTest, DoConsumeRefundsWhatItTookWhenAnEntryIsShort) {
    Boot();
    PlayerPrefsManager::AddMoney(100);
    RoleProxy::SetAtt(A::Mood, 50);
    // 8005 (every entry, last first): 999999 money is short, so nothing stays taken.
    EXPECT_FALSE(CommonProxy::DoConsume(CfgManager::GetCfgByUniqueKey<ConsumeCfg>(8005, 1)));
    EXPECT_EQ(Data().money, 100);
    EXPECT_EQ(Att(A::Mood), 50);
    // A diamond entry is tested against and refunded to diamonds.
    PlayerPrefsManager::AddDiamond(50);
    EXPECT_TRUE(CommonProxy::DoConsume(CfgManager::GetCfgByUniqueKey<ConsumeCfg>(8002, 1)));
    EXPECT_EQ(Data().diamond, 0);
    EXPECT_EQ(Data().money, 100);
    // Mode 0 takes exactly one of its entries.
    for (int id : {300001, 400001, 500001}) ItemProxy::AddItem(id, 1);
    EXPECT_TRUE(CommonProxy::DoConsume(CfgManager::GetCfgByUniqueKey<ConsumeCfg>(8003, 1)));
    int left = ItemProxy::GetItemNum(300001) + ItemProxy::GetItemNum(400001) + ItemProxy::GetItemNum(500001);
    EXPECT_EQ(left, 2);
}

TEST_F(CommonProxyTest, TheLowMoodWarningStandsBeforeTheAction) {
    Boot();
    int ran = 0;
    CommonProxy::CheckPopMoonWin([&] { ++ran; }, "打工");
    EXPECT_EQ(ran, 1);  // no warning asked: the action runs at once
    EXPECT_TRUE(sink.views.empty());

    StateHooks::needMoodPopWindow = [] { return true; };
    StateHooks::moodNearRange = [] { return 30; };
    StateHooks::moodMultiply = [] { return -0.2f; };
    StateHooks::nextUnlockFloor = [] { return 3; };  // mood refill row (5006, 2): 40
    RoleProxy::SetAtt(A::Mood, 20);
    CommonProxy::CheckPopMoonWin([&] { ++ran; }, "打工");
    ASSERT_EQ(sink.views.size(), 1u);
    const auto& p = sink.views[0].payload;
    EXPECT_EQ(sink.views[0].type, "CommonTipsView");
    EXPECT_EQ(std::any_cast<std::string>(p[0]),
              "当前心情值低于<color=#aa1111>30</color>，将减少<color=#aa1111>20%</color>打工收益，是否继续进行打工？");
    EXPECT_EQ(std::any_cast<int>(p[4]), 40);
    EXPECT_EQ(ran, 1);
    std::any_cast<std::function<void()>>(p[1])();  // confirm
    EXPECT_EQ(ran, 2);
    std::any_cast<std::function<void()>>(p[3])();  // the video: refill mood, then the action
    EXPECT_EQ(sink.videos, std::vector<std::string>{"心情回复/13"});
    EXPECT_EQ(Att(A::Mood), 60);
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(CurrencyProxy::GetAttLimitTimes(7), 1);

    sink.views.clear();
    StateHooks::nextUnlockFloor = [] { return 9; };  // no refill row at this level: nothing at all
    CommonProxy::CheckPopMoonWin([&] { ++ran; }, "提升");
    EXPECT_TRUE(sink.views.empty());
    EXPECT_EQ(ran, 3);
}


// The house model pays, checks and grants through these models, and asks the tutorial and tasks
// through the same hooks as they do.
TEST_F(CommonProxyTest, TheHouseModelIsConnectedToTheseModels) {
    Boot();
    HouseSink& s = HouseProxy::sink;
    ASSERT_TRUE(s.checkLimit && s.consumeEnough && s.changeAttByAttId && s.addItem && s.openReward);
    EXPECT_TRUE(s.checkLimit(0));
    EXPECT_FALSE(s.consumeEnough(8002, 1));  // 50 diamonds, none held; no popup
    EXPECT_TRUE(sink.views.empty());
    s.addItem(300001, 2);
    EXPECT_EQ(ItemProxy::GetItemNum(300001), 2);
    s.changeAttByAttId(6002, 1, true);
    EXPECT_EQ(Att(A::AttMood), 130);
    std::vector<int> tasks;
    StateHooks::checkCompleted = [&](int t) { tasks.push_back(t); };
    StateHooks::guideIsEnd = [](int step) { return step == 70100; };
    s.checkTask(5);
    EXPECT_EQ(tasks, std::vector<int>{5});
    EXPECT_TRUE(s.guideIsEnd(70100));
    s.openReward({"建筑收益", "已达成进度", 5003, "住所建筑进度奖励", "9"});
    ASSERT_EQ(sink.views.size(), 1u);
    EXPECT_EQ(sink.views[0].type, "CommonRewardView");
    EXPECT_EQ(std::any_cast<RewardData>(sink.views[0].payload[0]).rewardId, std::vector<int>{5003});
}

}  // namespace
}  // namespace statetest
