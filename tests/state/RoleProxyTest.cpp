#include "StateFixture.h"

namespace statetest {
namespace {

using A = AttType;

class RoleProxyTest : public StateTest {};

TEST_F(RoleProxyTest, ANewSheetStartsFullFromTheConstants) {
    Boot();
    const auto& list = Data().roleAttDic;
    ASSERT_EQ(list.size(), 19u);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].Type, static_cast<int>(i) + 1);
    // Maxima from the constants, the current values at their maxima (outfit bundles come on top).
    EXPECT_EQ(Att(A::AttSpirit), 100);
    EXPECT_EQ(Att(A::Spirit), 100);
    EXPECT_EQ(Att(A::AttSpeed), 5);
    EXPECT_EQ(Att(A::Accelerate), 5);
    EXPECT_EQ(Att(A::RecallValue), 100);
    EXPECT_EQ(Att(A::MaxAttFavor5), 100);
    EXPECT_EQ(Att(A::AttFavor1), 5);  // role 2's outfit adds favour 5 and maximum 50
    EXPECT_EQ(Att(A::MaxAttFavor1), 150);
    EXPECT_EQ(Att(A::AttMood), 110);  // role 1's outfit: maximum mood +10, work +5
    EXPECT_EQ(Att(A::Mood), 100);
    EXPECT_EQ(Att(A::AttWork), 5);
    // One outfit record per character (not 999), one piece of each outfit held.
    ASSERT_EQ(Data().roleDecorateList.size(), 3u);
    EXPECT_EQ(RoleProxy::GetDecorateInfo(1)->DecorateId, 600101);
    EXPECT_EQ(ItemProxy::GetItemNum(600101), 1);
    EXPECT_EQ(ItemProxy::GetItemNum(600201), 1);
    EXPECT_EQ(RoleProxy::GetDecorateInfo(999), nullptr);
}

TEST_F(RoleProxyTest, ALoadedSheetIsNotFilledAgain) {
    Data().roleAttDic = {{static_cast<int>(A::Mood), 40}, {static_cast<int>(A::AttMood), 100}};
    Data().roleDecorateList = {{1, 600102}};
    Boot();
    EXPECT_EQ(Data().roleAttDic.size(), 2u);
    EXPECT_EQ(Att(A::Mood), 40);
    EXPECT_EQ(Att(A::AttSpirit), 0);  // a type without record reads 0
    EXPECT_EQ(ItemProxy::GetItemNum(600101), 0);
    // A type missing from an older save gets its record on its first change.
    RoleProxy::AddAtt(A::AttWork, 3);
    EXPECT_EQ(Att(A::AttWork), 3);
    EXPECT_EQ(Data().roleAttDic.size(), 3u);
}

// The clamp table: automatic and manual changes, at 0 and at the caps (maximum mood 100, speed 5).
TEST_F(RoleProxyTest, ChangesFollowTheClampTable) {
    struct Case {
        A type;
        int start;
        int delta;
        bool isAuto;
        int expected;
    };
    const Case cases[] = {
        {A::Mood, 95, 10, true, 100},     {A::Mood, 95, 10, false, 105},  {A::Mood, 120, 3, true, 120},
        {A::Mood, 120, -200, true, 0},    {A::Mood, 5, -10, false, 0},    {A::Spirit, 100, 1, true, 100},
        {A::Accelerate, 3, 10, true, 5},  {A::Accelerate, 3, 10, false, 5}, {A::Accelerate, 3, -10, false, 0},
        {A::AttWork, 7, 5, true, 7},      {A::AttWork, 7, -50, false, 0}, {A::RecallValue, 100, 900, false, 1000},
        {A::AttFavor2, 98, 5, false, 100}, {A::AttFavor2, 3, -5, false, 0},
        {A::AttWork, 2147483000, 2000, false, 2147483647},
    };
    Boot();
    RoleProxy::SetAtt(A::AttMood, 100);
    for (const Case& c : cases) {
        RoleProxy::SetAtt(c.type, c.start);
        RoleProxy::AddAtt(c.type, c.delta, c.isAuto);
        EXPECT_EQ(Att(c.type), c.expected) << "type " << static_cast<int>(c.type) << " from " << c.start << " by "
                                           << c.delta << (c.isAuto ? " auto" : " by hand");
    }
    // Lowering a favour maximum clamps that favour at once.
    RoleProxy::SetAtt(A::AttFavor3, 80);
    RoleProxy::AddAtt(A::MaxAttFavor3, -50);
    EXPECT_EQ(Att(A::AttFavor3), 50);
}

TEST_F(RoleProxyTest, AChangeSavesAndRaisesItsEventsAndAZeroChangeDoesNothing) {
    Boot();
    std::vector<int> tasks;
    int upgradeRefresh = 0;
    StateHooks::checkCompleted = [&](int t) { tasks.push_back(t); };
    StateHooks::refreshUpgradeUnlock = [&] { ++upgradeRefresh; };
    Journal({GEventType::RoleAttChange, GEventType::RoleAttChange2, GEventType::ReflashWorkView});

    RoleProxy::AddAtt(A::Mood, 0);
    EXPECT_FALSE(PlayerPrefsManager::needSave);
    EXPECT_TRUE(journal.empty());
    RoleProxy::SetAtt(A::Mood, 60);  // a set (the tutorial's) asks for a save too
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    journal.clear();
    tasks.clear();

    RoleProxy::AddAtt(A::Mood, -5);  // inside 6..8: no RoleAttChange2
    RoleProxy::AddAtt(A::AttWork, 4, true);  // automatic change of another type: value kept, events raised
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    EXPECT_EQ(Att(A::AttWork), 5);
    EXPECT_EQ(journal, (std::vector<std::string>{Ev(GEventType::RoleAttChange, 7), Ev(GEventType::ReflashWorkView),
                                                 Ev(GEventType::RoleAttChange, 1), Ev(GEventType::RoleAttChange2, 1),
                                                 Ev(GEventType::ReflashWorkView)}));
    EXPECT_EQ(tasks, (std::vector<int>{1, 1}));
    EXPECT_EQ(upgradeRefresh, 2);
}

// Period 300 s: a point each time 301 s have passed since the stamp; the rest of the time is dropped.
TEST_F(RoleProxyTest, RegenerationFollowsTheClock) {
    Boot();
    RoleProxy::TimeOkCB();  // first run: the three stamps at the present clock
    EXPECT_EQ(RoleProxy::GetAttLastCD(A::Mood), kNow);
    RoleProxy::SetAtt(A::Mood, 50);
    TimeHelper::netTimeStamp = kNow + 300;
    RoleProxy::SecondUpdate();
    EXPECT_EQ(Att(A::Mood), 50);
    EXPECT_EQ(RoleProxy::GetCDStep(A::Mood), 0);
    TimeHelper::netTimeStamp = kNow + 301;
    RoleProxy::SecondUpdate();
    EXPECT_EQ(Att(A::Mood), 51);
    EXPECT_EQ(RoleProxy::GetAttLastCD(A::Mood), kNow + 301);
    TimeHelper::netTimeStamp = kNow + 401;
    EXPECT_EQ(RoleProxy::GetCDStep(A::Mood), 200);

    // 1,000 s away with the value below its maximum: the start adds 3 points and stamps the present.
    double back = kNow + 301 + 1000;
    TimeHelper::netTimeStamp = back;
    RoleProxy::Reset();
    RoleProxy::Init();
    RoleProxy::TimeOkCB();
    EXPECT_EQ(Att(A::Mood), 54);
    EXPECT_EQ(RoleProxy::GetAttLastCD(A::Mood), back);
}

TEST_F(RoleProxyTest, AFullValueKeepsItsStampUntilTheFirstTick) {
    Boot();
    RoleProxy::TimeOkCB();
    TimeHelper::netTimeStamp = kNow + 1000;
    RoleProxy::TimeOkCB();  // spirit at its maximum: no catch-up, the old stamp stays
    EXPECT_EQ(RoleProxy::GetAttLastCD(A::Spirit), kNow);
    RoleProxy::SecondUpdate();  // the tick adds the periods (clamped away) and re-stamps
    EXPECT_EQ(Att(A::Spirit), 100);
    EXPECT_EQ(RoleProxy::GetAttLastCD(A::Spirit), kNow + 1000);
}

TEST_F(RoleProxyTest, APeriodOfZeroNeverRegenerates) {
    Boot({{"Disorderly.txt", "1^60|60|0|5\n2^0|100\n3^0|100\n6^100|20\n7^10\n8^7100001\n15^100\n"}});
    RoleProxy::TimeOkCB();
    RoleProxy::SetAtt(A::Mood, 10);
    TimeHelper::netTimeStamp = kNow + 5000;
    RoleProxy::SecondUpdate();
    EXPECT_EQ(Att(A::Mood), 10);
    EXPECT_EQ(RoleProxy::GetCDStep(A::Mood), 0);
}

TEST_F(RoleProxyTest, TheDayResetRefillsRecallOnlyAtFiftyOrBelow) {
    Boot();
    RoleProxy::SetAtt(A::RecallValue, 50);
    RoleProxy::DayReset();
    EXPECT_EQ(Att(A::RecallValue), 100);
    EXPECT_TRUE(RoleProxy::IsRewallMax());
    RoleProxy::SetAtt(A::RecallValue, 51);
    RoleProxy::DayReset();
    EXPECT_EQ(Att(A::RecallValue), 51);
    EXPECT_FALSE(RoleProxy::IsRewallMax());
}

TEST_F(RoleProxyTest, FavourBandsIncludeTheirUpperBound) {
    Boot();
    const std::pair<int, std::string> cases[] = {{-1, ""},      {0, "陌生"},  {10, "陌生"},  {11, "熟悉"},
                                                 {50, "熟悉"}, {51, "亲密"}, {100, "亲密"}, {101, ""}};
    for (const auto& [value, name] : cases) EXPECT_EQ(RoleProxy::GetFavorName(value), name) << value;
}

TEST_F(RoleProxyTest, CharactersUnlockOnceTheirLimitHoldsAtAHouseChange) {
    Boot();
    std::vector<int> rewarded;
    StateHooks::unlockRoleReward = [&](int id) { rewarded.push_back(id); };
    Journal({GEventType::NpcUnlock});
    EXPECT_EQ(RoleProxy::NpcTotalNum(), 3);
    EXPECT_TRUE(RoleProxy::IsNpcUnlock(1));
    EXPECT_FALSE(RoleProxy::IsNpcUnlock(2));  // limit 90: work ability 50
    EXPECT_FALSE(RoleProxy::IsNpcUnlock(999));
    EXPECT_FALSE(RoleProxy::IsNpcUnlock(42));

    RoleProxy::AddAtt(A::AttWork, 100);  // the condition holds, but only a house change re-checks it
    EXPECT_FALSE(RoleProxy::IsNpcUnlock(2));
    ListenerManager::Trigger(GEventType::RoomStateChange, {3});
    EXPECT_TRUE(RoleProxy::IsNpcUnlock(2));
    EXPECT_EQ(journal, std::vector<std::string>{Ev(GEventType::NpcUnlock, 2)});
    EXPECT_EQ(rewarded, std::vector<int>{2});
    RoleProxy::AddAtt(A::AttWork, -100);  // a flag never returns to locked
    ListenerManager::Trigger(GEventType::FloorStateChange, {1});
    EXPECT_TRUE(RoleProxy::IsNpcUnlock(2));
    EXPECT_EQ(rewarded.size(), 1u);
}

// The first outfits' bundles were applied, so changing away and back leaves the sheet as it was.
TEST_F(RoleProxyTest, AnOutfitChangeAndItsReverseLeaveTheSheet) {
    Boot();
    std::vector<RoleAttInfo> before = Data().roleAttDic;
    Journal({GEventType::RoleDresChange});
    RoleProxy::ChangeDecorate(1, 600102);
    EXPECT_EQ(Att(A::AttMood), 120);  // -10 of the first outfit, +20 of the new one
    EXPECT_EQ(Att(A::AttWork), 0);
    EXPECT_EQ(RoleProxy::GetDecorateInfo(1)->DecorateId, 600102);
    RoleProxy::ChangeDecorate(1, 600101);
    ASSERT_EQ(Data().roleAttDic.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Data().roleAttDic[i].Value, before[i].Value) << i + 1;
    EXPECT_EQ(journal, (std::vector<std::string>{Ev(GEventType::RoleDresChange, 1), Ev(GEventType::RoleDresChange, 1)}));
    // A role without record changes nothing.
    RoleProxy::ChangeDecorate(7, 600102);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RoleProxyTest, BundlesQueuedAtInitApplyOnceAfterTheInits) {
    Load();
    ItemProxy::Init();
    RoleProxy::ApplyBundleAfterInits(6002, 1);  // a model before the sheet queues its free grant
    RoleProxy::Init();
    EXPECT_EQ(Att(A::AttMood), 100);  // nothing applied during the Inits
    ScheduleHelper::Update(0);
    EXPECT_EQ(Att(A::AttMood), 130);  // 6002 (+20) and the first outfit (+10)
    ScheduleHelper::Update(1);
    EXPECT_EQ(Att(A::AttMood), 130);
}

}  // namespace
}  // namespace statetest
