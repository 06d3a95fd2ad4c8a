// The partner banks: how they start on a new save, fill from the clock (also while the game is
// closed), pick their tier by favour or open rooms, show their red point and reset on a claim.
#include <set>

#include "characters/CharactersFeature.h"
#include "characters/RoleRewardProxy.h"
#include "core/runtime/GameHooks.h"
#include "state/StateFixture.h"

namespace statetest {
namespace {

// Role 1 (unlocked) by rooms 5, 6, 7; role 2 (locked until attribute 1 reaches 50) and role 3
// (unlocked) by favour [100, 300, 600]. A multiple every 600 s, full after 7200 s; role 3 fills a
// multiple a second up to 300.
const std::map<std::string, std::string> kTables = {
    {"RoleReward.txt",
     "1^1^600^7200^1^5|6|7^0^9001|9002|9003^t1\n"
     "2^2^600^7200^2^9^100|300|600^9011|9012|9013^t2\n"
     "3^3^1^300^2^10^100|300|600^9021|9022|9023^t3\n"},
    {"Drop.txt",
     "1^9001^1^1^1^10^1^0\n2^9002^1^1^1^20^1^0\n3^9003^1^1^1^30^1^0\n"
     "4^9011^1^1^1^5^1^0\n5^9012^1^1^1^6^1^0\n6^9013^1^1^1^7^1^0\n"
     "7^9021^1^1^1^1^1^0\n8^9022^1^1^1^2^1^0\n9^9023^1^1^1^3^1^0\n"},
};

class RoleRewardTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        CharactersFeature::Register();
        Boot(kTables);
        StateHooks::roomOpen = [this](int room) { return open.count(room) != 0; };
    }
    static void Tick() { GameHooks::RunSecond(); }
    static RoleRewardInfo& Info() { return Data().roleRewardInfo; }

    std::set<int> open;
};

TEST_F(RoleRewardTest, ANewSaveStartsTheUnlockedBanksNowAndTheLockedOnesNever) {
    Tick();
    EXPECT_EQ(Info().roleUnlockStartTime, (std::vector<double>{kNow, 0, kNow}));
    EXPECT_EQ(Info().roleRewardMult, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Info().theLastRewardTime, kNow);
    EXPECT_TRUE(PlayerPrefsManager::needSave);

    TimeHelper::netTimeStamp = kNow + 9000;
    Tick();
    EXPECT_EQ(RoleRewardProxy::GetRoleMult(2), 0);  // locked: never fills, never red
    EXPECT_FALSE(RoleRewardProxy::IsCanShowRed(2));
    EXPECT_EQ(RoleRewardProxy::GetTotalRewardTime(2), 7200);
    EXPECT_EQ(RoleRewardProxy::GetRoleMult(7), 0);

    RoleRewardProxy::UnlockRoleById(2);  // the role model's unlock starts it
    TimeHelper::netTimeStamp += 1200;
    Tick();
    EXPECT_EQ(RoleRewardProxy::GetRoleMult(2), 2);
}

TEST_F(RoleRewardTest, TimeAwayCountsUpToTheCapAndAClaimStartsAgain) {
    Tick();
    PlayerPrefsManager::needSave = false;
    TimeHelper::netTimeStamp = kNow + 5 * 3600;  // a restart after five hours
    Tick();
    EXPECT_EQ(RoleRewardProxy::GetRoleMult(1), 12);  // 7200 / 600, not 30
    EXPECT_EQ(RoleRewardProxy::GetTotalIdleTime(), 7200);
    EXPECT_TRUE(PlayerPrefsManager::needSave);

    // Each tick shows the clock's multiple, never one ahead of it.
    RoleRewardProxy::RefrewhRoleStartTime(1);
    RoleRewardProxy::SetTheLastRewardTime();
    for (int s = 0; s < 600; ++s) {
        Tick();
        TimeHelper::netTimeStamp += 1;
        ASSERT_EQ(RoleRewardProxy::GetRoleMult(1), 0) << s;
    }
    Tick();
    EXPECT_EQ(RoleRewardProxy::GetRoleMult(1), 1);
    EXPECT_EQ(RoleRewardProxy::GetTotalIdleTime(), 600);
}

TEST_F(RoleRewardTest, FavourPicksTheTierAndItsDropGivesTheAmount) {
    struct Case {
        int favour, tier, amount;
    };
    for (Case c : {Case{0, 0, 5}, {100, 0, 5}, {101, 1, 6}, {300, 1, 6}, {600, 2, 7}, {900, 2, 7}}) {
        RoleProxy::SetAtt(AttType::MaxAttFavor1, 1000);
        RoleProxy::SetAtt(AttType::AttFavor1, c.favour);
        EXPECT_EQ(RoleRewardProxy::GetTier(2), c.tier) << c.favour;
        EXPECT_EQ(RoleRewardProxy::GetRewardNum(2), c.amount) << c.favour;
    }
}

TEST_F(RoleRewardTest, RoomsPickTheLastOpenOneAndNoneOpenIsNeverRed) {
    Tick();
    TimeHelper::netTimeStamp = kNow + 7200;
    Tick();
    EXPECT_EQ(RoleRewardProxy::GetRewardNum(1), 0);
    EXPECT_FALSE(RoleRewardProxy::IsCanShowRed(1));  // a full bank worth nothing

    open = {5, 7};  // room 6 still locked
    EXPECT_EQ(RoleRewardProxy::GetTier(1), 2);
    EXPECT_EQ(RoleRewardProxy::GetRewardNum(1), 30);
    EXPECT_TRUE(RoleRewardProxy::IsCanShowRed(1));
    open = {5};
    EXPECT_EQ(RoleRewardProxy::GetRewardNum(1), 10);
}

TEST_F(RoleRewardTest, TheRedPointShowsFromHalfTheMaximum) {
    Tick();
    TimeHelper::netTimeStamp = kNow + 149;
    Tick();
    EXPECT_EQ(RoleRewardProxy::GetRoleMult(3) * RoleRewardProxy::GetRewardNum(3), 149);
    EXPECT_EQ(RoleRewardProxy::GetMuxMultById(3), 300);
    EXPECT_FALSE(RoleRewardProxy::IsCanShowRed(3));
    TimeHelper::netTimeStamp += 1;
    Tick();
    EXPECT_TRUE(RoleRewardProxy::IsCanShowRed(3));
    EXPECT_TRUE(RoleRewardProxy::IsAnyRoleRed());
}

TEST_F(RoleRewardTest, ASaveMadeWithAShorterTableIsExtended) {
    Info().roleUnlockStartTime = {kNow - 1200};
    Info().roleRewardMult = {2};
    Info().theLastRewardTime = kNow - 1200;
    RoleRewardProxy::UnlockRoleById(3);  // no entry yet: nothing happens, nothing breaks
    Tick();
    EXPECT_EQ(Info().roleUnlockStartTime, (std::vector<double>{kNow - 1200, 0, kNow}));
    EXPECT_EQ(Info().roleRewardMult, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(Info().theLastRewardTime, kNow - 1200);
    RoleRewardProxy::UnlockRoleById(2);
    EXPECT_EQ(Info().roleUnlockStartTime[1], kNow);
}

}  // namespace
}  // namespace statetest
