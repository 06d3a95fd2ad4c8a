// The gacha page and its result window on the shipped content: what a draw pays and grants and
// when, the guards against a second tap, the free video draw, the tutorial's draw, the gift draw,
// the free-draw display and the result window's close delay.
#include <memory>

#include "LiveopsFixture.h"
#include "core/platform/CommonSDK.h"
#include "core/platform/Platform.h"
#include "engine/testing/Driver.h"
#include "liveops/LevelItem.h"
#include "liveops/LotteryView.h"
#include "liveops/ShowLotteryResultView.h"
#include "state/ItemProxy.h"
#include "state/StateHooks.h"
#include "support/PagerPage.h"

namespace liveops {
namespace {

// A video wrapper whose videos are never watched.
class SkippedVideos : public CommonSDK {
public:
    void CreateRewardVideo(const std::function<void(bool)>& cb, const std::string&, const std::string&) override {
        Platform::isCanClick = true;
        cb(false);
    }
};

// Every pool is pool 7102: one item 300005 a pick, so a draw's prizes are known.
const std::map<std::string, std::string> kOnePrize = {
    {"Lottery.txt", "1^1^103^1^7001^1^1^300^7102^0^0^0\n2^2^103^1^7002^10^0^0^7102^10^7102^7103\n"}};

class LotteryViewTest : public LiveopsTest {
protected:
    void SetUp() override {
        LiveopsTest::SetUp();
        Start(kOnePrize);
        page = hmtest::BuildPagerPage<LotteryView>("LotteryView");
        page->OnOpen({});
        driver->Step();
        page->AutoRefreshTime();
    }
    void TearDown() override {
        Platform::commonSDK.reset();
        LiveopsTest::TearDown();
    }
    static double Diamonds() { return PlayerPrefsManager::userData.diamond; }
    static int Held(int id) { return ItemProxy::GetItemNum(id); }
    static int Prizes() { return Held(300005); }
    ShowLotteryResultView* Result() {
        return dynamic_cast<ShowLotteryResultView*>(ViewManager::GetView(ViewType::ShowLotteryResultView));
    }
    LotteryView* page = nullptr;
};

TEST_F(LotteryViewTest, APaidDrawPaysAndGrantsAtOnceAndASecondTapDuringTheTwistDoesNothing) {
    PlayerPrefsManager::userData.lotteryInfo.nowFreeNum = 0;  // the single button pays
    page->AutoRefreshTime();
    ASSERT_TRUE(page->isGoldLottery);
    PlayerPrefsManager::AddDiamond(1000);
    double diamonds = Diamonds();
    page->OnBtnOnceClick(false);
    page->OnBtnOnceClick(false);
    EXPECT_EQ(Diamonds(), diamonds - 100);  // one payment
    EXPECT_EQ(Prizes(), 1);                 // and its prize, before the twist ends
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::ShowLotteryResultView));
    driver->Advance(LotteryView::kTwistSeconds + 0.1);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::ShowLotteryResultView));
    EXPECT_FALSE(page->isOnceClick);

    page->OnBtnTenClick();
    page->OnBtnTenClick();
    EXPECT_EQ(Diamonds(), diamonds - 1000);
    EXPECT_EQ(Prizes(), 11);
}

TEST_F(LotteryViewTest, ADrawThatCannotBePaidEndsAtOnceWithTheButtonUsableAgain) {
    PlayerPrefsManager::userData.lotteryInfo.nowFreeNum = 0;
    page->AutoRefreshTime();
    PlayerPrefsManager::userData.diamond = 50;
    page->OnBtnOnceClick(false);
    page->OnBtnTenClick();
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Prizes(), 0);
    EXPECT_FALSE(page->isOnceClick);
    EXPECT_FALSE(page->isTenClick);
}

TEST_F(LotteryViewTest, AFreeDrawIsAWatchedVideoAndASkippedOneLeavesItWhereItWas) {
    ASSERT_FALSE(page->isGoldLottery);  // a free draw is ready: the video button shows
    EXPECT_TRUE(engine::Driver::Shown("#LotteryView/adLottery"));
    EXPECT_FALSE(engine::Driver::Shown("#LotteryView/goldLottery"));
    double diamonds = Diamonds();

    Platform::commonSDK = std::make_unique<SkippedVideos>();
    page->OnBtnOnceClick(false);
    EXPECT_EQ(LotteryProxy::GetNowFreeNum(), 1);
    EXPECT_FALSE(page->isOnceClick);

    Platform::commonSDK.reset();
    Platform::isCanClick = true;
    page->OnBtnOnceClick(false);
    EXPECT_EQ(LotteryProxy::GetNowFreeNum(), 0);
    EXPECT_EQ(Diamonds(), diamonds);  // nothing paid
    EXPECT_EQ(Prizes(), 1);
    page->AutoRefreshTime();
    EXPECT_TRUE(page->isGoldLottery);  // none left today: the paid button again
}

TEST_F(LotteryViewTest, TheTutorialsDrawGivesItsPrizeUnpaidAndItsResultMovesTheTutorialOn) {
    std::vector<int> shown;
    StateHooks::guideViewExists = [] { return true; };
    StateHooks::guideCurStep = [] { return LotteryView::kGuideDrawStep; };
    StateHooks::guideShow = [&](int step) { shown.push_back(step); };
    double diamonds = Diamonds();
    page->OnBtnOnceClick(false);
    EXPECT_EQ(Held(LotteryView::kGuidePrize), 1);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(LotteryProxy::GetNowFreeNum(), 1);  // no free draw used
    driver->Advance(LotteryView::kTwistSeconds + ShowLotteryResultView::kPartDelay + 0.2);
    EXPECT_EQ(shown, (std::vector<int>{ShowLotteryResultView::kGuideResultStep}));
}

TEST_F(LotteryViewTest, TheGiftDrawNeedsFiveTapsSinceThePageShowedAndIsOfferedOncePerSave) {
    for (int i = 0; i < 4; ++i) page->OnTipsBtnClick();
    page->OnOpen({});  // the page shown again: the count starts over
    page->OnTipsBtnClick();
    EXPECT_FALSE(engine::Driver::Shown("#LotteryView/TipsNode"));
    for (int i = 0; i < 4; ++i) page->OnTipsBtnClick();
    driver->Advance(0.4);
    EXPECT_TRUE(engine::Driver::Shown("#LotteryView/TipsNode"));
    double diamonds = Diamonds();
    page->OnTipsGoOnBtnClick();
    EXPECT_EQ(PlayerPrefsManager::userData.LotteryGiveNum, 0);
    EXPECT_EQ(Diamonds(), diamonds);  // unpaid
    EXPECT_EQ(Prizes(), 1);
    EXPECT_EQ(LotteryProxy::GetNowFreeNum(), 1);
    driver->Advance(LotteryView::kTwistSeconds + 0.1);
    page->OnOpen({});
    for (int i = 0; i < 5; ++i) page->OnTipsBtnClick();
    driver->Advance(0.4);
    EXPECT_FALSE(engine::Driver::Shown("#LotteryView/TipsNode"));  // used
}

// The gift offered while another draw twists is kept (counter and offer) until it can be drawn.
TEST_F(LotteryViewTest, TheGiftCounterIsSpentOnlyWhenTheGiftDrawIsMade) {
    PlayerPrefsManager::userData.lotteryInfo.nowFreeNum = 0;
    page->AutoRefreshTime();
    PlayerPrefsManager::AddDiamond(1000);
    for (int i = 0; i < 5; ++i) page->OnTipsBtnClick();
    page->OnBtnOnceClick(false);  // a paid draw twists
    ASSERT_EQ(Prizes(), 1);
    page->OnTipsGoOnBtnClick();
    EXPECT_EQ(PlayerPrefsManager::userData.LotteryGiveNum, 1);
    EXPECT_EQ(Prizes(), 1);
    driver->Advance(LotteryView::kTwistSeconds + 0.1);
    page->OnTipsGoOnBtnClick();
    EXPECT_EQ(PlayerPrefsManager::userData.LotteryGiveNum, 0);
    EXPECT_EQ(Prizes(), 2);
    page->OnTipsGoOnBtnClick();  // once per save
    EXPECT_EQ(Prizes(), 2);
}

TEST_F(LotteryViewTest, TheCooldownShowsMinutesAndSecondsAndThePreviewGroupsGrowByRowsOfFour) {
    PlayerPrefsManager::userData.lotteryInfo.nowFreeNum = 2;
    LotteryProxy::RereshFreeCount();  // one left, the cooldown runs
    PlayerPrefsManager::userData.lotteryInfo.lotteryColdTime = 3909;  // 1 h 5 min 9 s
    page->AutoRefreshTime();
    EXPECT_EQ(engine::Driver::Text("#LotteryView/textColdTime"), "05:09");
    EXPECT_TRUE(page->isGoldLottery);
    EXPECT_FALSE(engine::Driver::Shown("#LotteryView/FreeNum"));
    for (auto [count, height] : {std::pair{12, 560.0f}, {4, 300.0f}, {3, 170.0f}})
        EXPECT_EQ(LevelItem::Height(count), height) << count;
    page->OnBtnPreviewClick();
    EXPECT_TRUE(engine::Driver::Shown("#LotteryView/rewardPreview/levelContent/LevelItem3"));  // 300005 only
    EXPECT_EQ(engine::Driver::Find("#LotteryView/rewardPreview/levelContent/LevelItem1"), nullptr);
}

TEST_F(LotteryViewTest, TheResultWindowShowsEveryPrizeAndClosesOnlyFromTwoSecondsOn) {
    ViewManager::OpenView(ViewType::ShowLotteryResultView, {false, std::vector<int>{300001, 300005},
                                                            std::vector<int>{2, 1}});
    driver->Step();
    ASSERT_NE(Result(), nullptr);
    std::string second = engine::Driver::Text("#Slot1/part/textNum").value_or("");
    EXPECT_EQ(second.substr(second.size() - 2), "x1") << second;
    EXPECT_FALSE(engine::Driver::Shown("#Slot2"));
    Result()->CloseView();
    driver->Advance(0.5);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::ShowLotteryResultView));
    driver->Advance(ShowLotteryResultView::kCloseDelay);
    Result()->CloseView();
    driver->Advance(0.5);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::ShowLotteryResultView));
    EXPECT_EQ(Prizes(), 0);  // the window grants nothing: the draw did
}

}  // namespace
}  // namespace liveops
