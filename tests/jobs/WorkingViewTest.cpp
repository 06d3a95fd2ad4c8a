// The running-job window: the finish waits for the window to be on top, the pay popup carries the
// full pay with its bonuses, a give-up pays the share earned, taps speed up for free, and the
// hidden targets grant once and are saved.
#include "JobWindowsFixture.h"

#include "core/save/PlayerPrefsManager.h"

namespace jobstest {
namespace {

using WorkingViewTest = JobWindowsTest;

// A popup over the window holds the finish of a run at time 0; once it closes, the finish pays the
// full pay with bonuses 0.25 s later: the run is settled and its pay booked at once, and the popup's
// callback closes the window.
TEST_F(WorkingViewTest, TheFinishWaitsUntilTheWindowIsOnTop) {
    WorkingView* view = StartAndOpen(1);
    ASSERT_NE(view, nullptr);
    engine::Node* cover = Cover();
    WorkingDataProxy::Data().TimeLeft = 0;
    driver->Advance(1);
    EXPECT_FALSE(view->isEnd);
    EXPECT_EQ(Rewards(), 0);
    EXPECT_TRUE(WorkingDataProxy::isWorking());

    cover->SetActive(false);
    driver->Step();
    EXPECT_TRUE(view->isEnd);
    EXPECT_TRUE(view->PayPending());
    EXPECT_EQ(Rewards(), 0);
    int full = WorkingDataProxy::RunReward();
    int pay = WorkingDataProxy::PayWithBonus(static_cast<float>(full));
    driver->Advance(0.3);
    ASSERT_EQ(Rewards(), 1);
    EXPECT_FALSE(WorkingDataProxy::isWorking());  // settled with its pay booked
    EXPECT_GT(WorkingDataProxy::GetWorkLevelExp(1), 0);
    EXPECT_EQ(PlayerPrefsManager::userData.owedRewards.size(), 1u);
    EXPECT_EQ(sink.LastReward()->rewardNum, std::vector<int>{pay});
    EXPECT_EQ(view->takeRewardText->text(), std::to_string(full));

    double money = Data().money;
    PayThroughPopup();
    EXPECT_EQ(Data().money, money + pay);
    EXPECT_TRUE(PlayerPrefsManager::userData.owedRewards.empty());
    driver->Advance(0.5);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::WorkingView));
}

// A window reopened over a reward popup that may still hold the run's pay does not offer it again.
TEST_F(WorkingViewTest, NoSecondOfferWhileARewardPopupIsOpen) {
    StartJob(1);
    RewardData other;
    other.isBusiness = true;
    other.rewardId = {WorkingDataProxy::kPayDropId};
    other.rewardNum = {1};
    other.videoMultiple = 0;  // waits for Got
    ViewManager::OpenView(ViewType::CommonRewardView, {other});
    driver->Advance(0.5);
    ViewManager::OpenView(ViewType::WorkingView, {});
    driver->Advance(0.5);
    auto* view = static_cast<WorkingView*>(ViewManager::GetView(ViewType::WorkingView));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsTopView());
    WorkingDataProxy::Data().TimeLeft = 0;
    driver->Advance(1);
    EXPECT_FALSE(view->isEnd);
    EXPECT_EQ(Rewards(), 0);
    ViewManager::CloseView(ViewType::CommonRewardView);
    driver->Advance(1);
    EXPECT_TRUE(view->isEnd);
    EXPECT_EQ(Rewards(), 1);
}

// The countdown text: an hour shows as minutes, above it hours, minutes and seconds.
TEST_F(WorkingViewTest, CountdownTextAndRing) {
    WorkingView* view = StartAndOpen(1);
    const struct {
        float left;
        const char* text;
    } cases[] = {{3601, "01:00:01"}, {3600, "60:00"}, {59, "00:59"}};
    for (const auto& c : cases) {
        WorkingDataProxy::Data().TimeLeft = c.left;
        driver->Step();
        EXPECT_EQ(view->timeLeftText->text(), c.text);
    }
    WorkingDataProxy::Data().TimeLeft = WorkingDataProxy::Data().WorkNodeData->UseTime / 2;
    driver->Step();
    EXPECT_FLOAT_EQ(view->yuanhuan->progress(), 0.5f);
}

// A give-up at half time pays trunc(T + T x bonus) of the half earned, takes the costs and gives
// no proficiency; the give-up popup over the window keeps a run at 0 from finishing meanwhile.
TEST_F(WorkingViewTest, AGiveUpPaysTheShareEarned) {
    WorkingView* view = StartAndOpen(1);
    const WorkNodeData card = *WorkingDataProxy::Data().WorkNodeData;
    WorkingDataProxy::Data().TimeLeft = card.UseTime / 2;
    driver->Step();
    view->OnGiveUp();
    driver->Advance(0.5);
    auto* pop = static_cast<WorkingPopView*>(ViewManager::GetView(ViewType::WorkingPopView));
    ASSERT_NE(pop, nullptr);
    int half = WorkingDataProxy::GetMoneyReward(card.RewardList) / 2;
    EXPECT_EQ(pop->takeRewardText->text(), std::to_string(half));
    EXPECT_EQ(pop->rewardLeftText->text(), std::to_string(WorkingDataProxy::GetMoneyReward(card.RewardList) - half));

    int mood = Att(AttType::Mood);
    pop->OnGiveup();
    EXPECT_TRUE(view->isEnd);
    WorkingDataProxy::Data().TimeLeft = 0;  // the time runs out while the popup closes
    driver->Advance(0.6);
    ASSERT_EQ(Rewards(), 1);
    EXPECT_EQ(sink.LastReward()->rewardNum, std::vector<int>{WorkingDataProxy::PayWithBonus(static_cast<float>(half))});
    PayThroughPopup();
    EXPECT_FALSE(WorkingDataProxy::isWorking());
    EXPECT_EQ(Att(AttType::Mood), mood - card.ConsumeNode[0].consumeNumber);
    EXPECT_EQ(WorkingDataProxy::GetWorkLevelExp(1), 0);
}

// Taps cut the time for free (the speed-up points stay), and do nothing once the run has ended.
TEST_F(WorkingViewTest, TapsSpeedUpForFree) {
    WorkingView* view = StartAndOpen(1);
    WorkingDataProxy::Data().TimeLeft = 600;  // longer than one tap's cut
    float left = WorkingDataProxy::Data().TimeLeft;
    int points = Att(AttType::Accelerate);
    view->OnSpeedUp();
    EXPECT_LT(WorkingDataProxy::Data().TimeLeft, left);
    EXPECT_EQ(Att(AttType::Accelerate), points);
    EXPECT_EQ(view->spineSpeed, 3);
    driver->Advance(2.1);
    EXPECT_EQ(view->spineSpeed, 1);
    view->isEnd = true;
    left = WorkingDataProxy::Data().TimeLeft;
    view->OnSpeedUp();
    EXPECT_EQ(WorkingDataProxy::Data().TimeLeft, left);
}

// The 5th tap on the first target grants its drop before the popup shows it and saves the flag;
// the target never reacts again. The counters restart with each opening.
TEST_F(WorkingViewTest, HiddenTargetsGrantOnceAndAreSaved) {
    WorkingView* view = StartAndOpen(1);
    for (int i = 0; i < 4; ++i) view->ColorEgg(WorkingView::kCarEggId);
    EXPECT_EQ(Rewards(), 0);
    int items = ItemProxy::GetItemNum(188001);
    PlayerPrefsManager::needSave = false;
    view->ColorEgg(WorkingView::kCarEggId);
    EXPECT_TRUE(Data().getCarEgg);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_GT(ItemProxy::GetItemNum(188001), items);
    for (int i = 0; i < 10; ++i) view->ColorEgg(WorkingView::kCarEggId);
    EXPECT_EQ(Rewards(), 1);

    for (int i = 0; i < 9; ++i) view->ColorEgg(WorkingView::kLiveEggId);
    view->OnOpen({});
    EXPECT_EQ(view->liveEgg, 0);
    view->ColorEgg(WorkingView::kLiveEggId);
    EXPECT_FALSE(Data().getLiveEgg);
    view->ColorEgg(12345);
    EXPECT_EQ(Rewards(), 1);
}

}  // namespace
}  // namespace jobstest
