#include "StateFixture.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "state/CurrencyCtl.h"

namespace statetest {
namespace {

class CurrencyProxyTest : public StateTest {};

TEST_F(CurrencyProxyTest, ANewSaveAndEveryDayResetRefillTheCounters) {
    Boot();
    const CurrencyInfo& c = Data().Currency;
    auto all = [&] {
        return std::vector<int>{c.GoldFreeTimes,     c.GoldLimitTimes,   c.DiamondFreeTimes,
                                c.DiamondLimitTimes, c.SpiritLimitTimes, c.MoodLimitTimes};
    };
    EXPECT_EQ(all(), (std::vector<int>{1, 3, 1, 3, 2, 2}));
    StateHooks::nextUnlockFloor = [] { return 2; };
    CurrencyProxy::GetFree(1);
    CurrencyProxy::GetLimit(2);
    CurrencyProxy::GetAttLimit(6);
    PlayerPrefsManager::needSave = false;
    CurrencyProxy::DayReset();
    EXPECT_EQ(all(), (std::vector<int>{1, 3, 1, 3, 2, 2}));
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    // An existing save is not refilled at boot.
    CurrencyProxy::GetFree(1);
    Data().IsNewPlayer = false;
    CurrencyProxy::ResetModel();
    CurrencyProxy::Init();
    EXPECT_EQ(CurrencyProxy::GetFreeTimes(1), 0);
}

// A refill grants its drop row at the house level first, then spends its counter and saves.
TEST_F(CurrencyProxyTest, ClaimsGrantTheRowOfTheHouseLevelThenSpend) {
    Boot();
    StateHooks::nextUnlockFloor = [] { return 3; };  // floors 1 and 2 open: sub-row 2
    int seenTimes = -1;
    ListenerManager::Add(GEventType::MoneyChange,
                         {{this, "m"}, [&](const EventArgs&) { seenTimes = CurrencyProxy::GetFreeTimes(1); }});
    CurrencyProxy::GetFree(1);
    EXPECT_EQ(Data().money, 1000);
    EXPECT_EQ(seenTimes, 1);
    EXPECT_EQ(CurrencyProxy::GetFreeTimes(1), 0);
    CurrencyProxy::GetFree(1);  // none left
    EXPECT_EQ(Data().money, 1000);
    CurrencyProxy::GetFree(7);  // any type but money is diamond
    EXPECT_EQ(Data().diamond, 20);
    EXPECT_EQ(CurrencyProxy::GetFreeTimes(2), 0);

    StateHooks::nextUnlockFloor = [] { return 4; };  // no sub-row 3: nothing granted, nothing spent
    CurrencyProxy::GetLimit(1);
    EXPECT_EQ(CurrencyProxy::GetLimitTimes(1), 3);
    EXPECT_EQ(Data().money, 1000);
}

TEST_F(CurrencyProxyTest, AttributeRefillsExistOnlyForSpiritAndMood) {
    Boot();
    StateHooks::nextUnlockFloor = [] { return 2; };
    RoleProxy::SetAtt(AttType::Spirit, 10);
    CurrencyProxy::GetAttLimit(6);
    EXPECT_EQ(RoleProxy::GetAtt(AttType::Spirit), 40);
    EXPECT_EQ(CurrencyProxy::GetAttLimitTimes(6), 1);
    EXPECT_EQ(CurrencyProxy::GetAttDayLimitTimes(7), 2);
    for (int t : {1, 2, 8, 14}) {
        EXPECT_EQ(CurrencyProxy::GetAttLimitTimes(t), 0);
        EXPECT_EQ(CurrencyProxy::GetAttDayLimitTimes(t), 0);
    }
    // Without its drop row a video refill is still spent (the video was watched) and saved.
    StateHooks::nextUnlockFloor = [] { return 5; };
    PlayerPrefsManager::needSave = false;
    CurrencyProxy::GetAttLimit(6);
    EXPECT_EQ(CurrencyProxy::GetAttLimitTimes(6), 0);
    EXPECT_EQ(RoleProxy::GetAtt(AttType::Spirit), 40);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
}

TEST_F(CurrencyProxyTest, TheDisplayShowsTheFormattedAmountAndAnimatesGains) {
    Boot();
    engine::Node* canvas = engine::Canvas::Create("Canvas", 0)->node();
    Data().money = 12345;
    Data().diamond = 12345;
    CurrencyCtl* money = CurrencyCtl::Create("Money", canvas, CoinType::Money);
    CurrencyCtl* diamond = CurrencyCtl::Create("Diamond", canvas, CoinType::Diamond);
    EXPECT_EQ(money->NumText->text(), "1.2W");
    EXPECT_EQ(diamond->NumText->text(), "1.23W");
    EXPECT_EQ(money->GainCount(), 1);  // shown the first time with an amount above 0

    PlayerPrefsManager::AddMoney(-1345);  // a loss: redrawn, no animation
    EXPECT_EQ(money->NumText->text(), "1.1W");
    EXPECT_EQ(money->GainCount(), 1);
    money->node()->SetActive(false);
    PlayerPrefsManager::AddMoney(100);  // while hidden: nothing
    EXPECT_EQ(money->GainCount(), 1);
    money->node()->SetActive(true);  // shown again after a rise
    EXPECT_EQ(money->GainCount(), 2);
    EXPECT_EQ(diamond->GainCount(), 1);

    money->node()->FindChild("AddBtn")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(sink.LastInts("CommonJumpView"), (std::vector<int>{1, 0}));

    // The red dot: a free claim left, once the tutorial has shown the refills.
    ScheduleHelper::Update(1);
    EXPECT_FALSE(money->RedPointObj->activeSelf());
    StateHooks::guideIsEnd = [](int step) { return step == CurrencyCtl::kRedPointGuideStep; };
    ScheduleHelper::Update(1);
    EXPECT_TRUE(money->RedPointObj->activeSelf());
}

}  // namespace
}  // namespace statetest
