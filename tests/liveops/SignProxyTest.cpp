// The sign-in model on the shipped board: a new save's record, the seven days of the first round
// and the rollover to the later rounds, the day reset, a stored day outside the board and a restart.
#include "LiveopsFixture.h"
#include "core/platform/GameConfig.h"
#include "liveops/SignProxy.h"

namespace liveops {
namespace {

class SignProxyTest : public LiveopsTest {
protected:
    static const SignMsg& Msg() { return SignProxy::data(); }
    // One claim as the board makes it, then the next day.
    static void ClaimAndSleep() {
        SignProxy::SetHavSign(true);
        SignProxy::AddSignDay();
        GameHooks::RunDayReset();
    }
};

TEST_F(SignProxyTest, ANewSaveStartsOnDayOneOfTheFirstRoundWithItsExtraFlagsFilledOnce) {
    Start();
    EXPECT_FALSE(Msg().haveSign);
    EXPECT_EQ(Msg().dayCount, 1);
    EXPECT_TRUE(Msg().isFirstRound);
    EXPECT_EQ(Msg().listExtra, std::vector<bool>(GameConfig::maxSignDay, true));
    ASSERT_NE(SignProxy::Row(1), nullptr);
    EXPECT_EQ(SignProxy::Row(1)->Id, 101);
    EXPECT_EQ(SignProxy::SignIconPath(), "Assets/AddressableAsset/Views/SignView/Textures/sign_btn");
}

// Days 1 to 7 of the first round, then the second set of rows for good; only a claim moves the day.
TEST_F(SignProxyTest, TheSeventhClaimStartsTheLaterRoundsAndMissedDaysSkipNoBoardDay) {
    Start();
    for (int day = 1; day <= GameConfig::maxSignDay; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Msg().dayCount, day);
        EXPECT_EQ(SignProxy::RoundType(), SignProxy::kFirstRound);
        ClaimAndSleep();
        EXPECT_FALSE(Msg().haveSign);  // the day reset opens the next claim
    }
    EXPECT_EQ(Msg().dayCount, 1);
    EXPECT_FALSE(Msg().isFirstRound);
    EXPECT_EQ(SignProxy::Row(1)->Id, 201);
    for (int i = 0; i < 3; ++i) GameHooks::RunDayReset();  // days away: still day 1
    EXPECT_EQ(Msg().dayCount, 1);
    for (int day = 1; day <= GameConfig::maxSignDay; ++day) ClaimAndSleep();
    EXPECT_EQ(Msg().dayCount, 1);
    EXPECT_EQ(SignProxy::RoundType(), SignProxy::kLaterRound);  // the later rounds repeat
}

TEST_F(SignProxyTest, AStoredDayOutsideTheBoardStartsTheRoundOverAndARestartKeepsTheRest) {
    for (int stored : {0, -3, 8, 5}) {
        SCOPED_TRACE(stored);
        Start();
        PlayerPrefsManager::userData.signMsg.dayCount = stored;
        PlayerPrefsManager::userData.signMsg.haveSign = true;
        PlayerPrefsManager::userData.signMsg.isFirstRound = false;
        std::string saved = PlayerPrefsManager::userData.ToJson();
        PlayerPrefsManager::userData = *UserData::FromJson(saved);
        SignProxy::Init();
        EXPECT_EQ(Msg().dayCount, stored == 5 ? 5 : 1);
        EXPECT_TRUE(Msg().haveSign);
        EXPECT_FALSE(Msg().isFirstRound);
        EXPECT_EQ(Msg().listExtra.size(), static_cast<size_t>(GameConfig::maxSignDay));
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace liveops
