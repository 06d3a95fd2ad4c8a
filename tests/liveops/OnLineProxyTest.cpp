// The online-time model: today's count and its cap, the claims once a day at their thresholds,
// the home button's dot and presence, the day reset, a restart and stored values out of range.
#include "LiveopsFixture.h"
#include "liveops/OnLineProxy.h"
#include "state/StateHooks.h"

namespace liveops {
namespace {

// Rows of 90, 300, 600 and 1800 s.
const std::map<std::string, std::string> kFourRows = {
    {"TimeReward.txt", "1^300^8301^item_1^100^6500001\n2^600^8302^item_1^200^6500002\n"
                       "3^1800^8303^item_1^300^6500003\n4^90^8304^item_1^400^6500004\n"}};

class OnLineProxyTest : public LiveopsTest {
protected:
    static OnLineInfo& On() { return PlayerPrefsManager::userData.onLine; }
    // The models on the rows, today's count at 0 (the fixture's first tick counted one).
    void StartAtZero() {
        Start(kFourRows);
        On().OnLineSecond = 0;
    }
    static void Count(int seconds) {
        for (int i = 0; i < seconds; ++i) OnLineProxy::SecondUpdate();
    }
};

TEST_F(OnLineProxyTest, TheCountStopsAtTheLargestTimeAndSavesNoMoreThere) {
    Start(kFourRows);
    EXPECT_EQ(OnLineProxy::MaxSecond(), 1800);
    EXPECT_EQ(OnLineProxy::MaxCount(), 4);
    On().OnLineSecond = 1798;
    PlayerPrefsManager::needSave = false;
    Count(1);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    Count(5);
    EXPECT_EQ(OnLineProxy::OnLineSecond(), 1800);
    PlayerPrefsManager::needSave = false;
    Count(1);
    EXPECT_FALSE(PlayerPrefsManager::needSave);
    OnLineProxy::AddOnLineSecond(60);  // the debug panel's: past the cap
    EXPECT_EQ(OnLineProxy::OnLineSecond(), 1860);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
}

TEST_F(OnLineProxyTest, ARowPaysOnceADayFromItsTimeOnAndTheDayResetStartsOver) {
    StartAtZero();
    Count(89);
    EXPECT_FALSE(OnLineProxy::IsMainBtnRedPoint());
    EXPECT_FALSE(OnLineProxy::GetReward(4));  // 89 of 90 s
    Count(1);
    EXPECT_TRUE(OnLineProxy::IsMainBtnRedPoint());
    EXPECT_TRUE(OnLineProxy::GetReward(4));
    EXPECT_FALSE(OnLineProxy::GetReward(4));  // a second claim pays nothing
    EXPECT_FALSE(OnLineProxy::GetReward(99));  // no such row
    EXPECT_EQ(On().ReceiveRecord, std::vector<int>{4});
    EXPECT_TRUE(OnLineProxy::IsReceived(4));
    EXPECT_FALSE(OnLineProxy::IsMainBtnRedPoint());
    Count(300);
    EXPECT_TRUE(OnLineProxy::IsMainBtnRedPoint());  // row 1 reached, not claimed

    GameHooks::RunDayReset();
    EXPECT_EQ(OnLineProxy::OnLineSecond(), 0);
    EXPECT_FALSE(OnLineProxy::IsReceived(4));
    EXPECT_FALSE(OnLineProxy::IsMainBtnRedPoint());  // yesterday's reached row is gone
    EXPECT_FALSE(OnLineProxy::GetReward(1));
}

TEST_F(OnLineProxyTest, TheHomeButtonWaitsForItsTutorialStepAndGoesOnceEveryRowIsClaimed) {
    StartAtZero();
    bool stepDone = false;
    StateHooks::guideIsEnd = [&](int step) { return step == OnLineProxy::kButtonGuideStep && stepDone; };
    Count(1800);
    EXPECT_FALSE(OnLineProxy::IsMainBtnAct());
    EXPECT_EQ(OnLineProxy::OnLineSecond(), 1800);  // the seconds count all the same
    stepDone = true;
    EXPECT_TRUE(OnLineProxy::IsMainBtnAct());
    for (int id : {1, 2, 3, 4}) EXPECT_TRUE(OnLineProxy::GetReward(id)) << id;
    EXPECT_FALSE(OnLineProxy::IsMainBtnAct());
    GameHooks::RunDayReset();
    EXPECT_TRUE(OnLineProxy::IsMainBtnAct());
}

TEST_F(OnLineProxyTest, ARestartKeepsTodaysCountAndClaimsAndMendsStoredValuesOutOfRange) {
    StartAtZero();
    Count(400);
    ASSERT_TRUE(OnLineProxy::GetReward(1));
    std::string saved = PlayerPrefsManager::userData.ToJson();
    PlayerPrefsManager::userData = *UserData::FromJson(saved);
    OnLineProxy::Init();
    EXPECT_EQ(OnLineProxy::OnLineSecond(), 400);
    EXPECT_TRUE(OnLineProxy::IsReceived(1));
    EXPECT_FALSE(OnLineProxy::GetReward(1));

    On().OnLineSecond = -50;
    On().ReceiveRecord = {1, 1, 77, 2};  // a duplicate and an id without a row
    OnLineProxy::Init();
    EXPECT_EQ(OnLineProxy::OnLineSecond(), 0);
    EXPECT_EQ(On().ReceiveRecord, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace liveops
