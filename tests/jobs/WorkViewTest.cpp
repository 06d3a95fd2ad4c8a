// The work page: the faces of its cards and where it scrolls, the pay and idle-bar texts, and
// rebuilds asked for while the cards are in use.
#include <algorithm>

#include "JobWindowsFixture.h"
#include "engine/ui/Button.h"
#include "ui/widgets/GuideBtn.h"

namespace jobstest {
namespace {

using WorkViewTest = JobWindowsTest;
using Face = WorkNodeProxy::CardFace;

float Height(const WorkNode* card) {
    return card->node()->rectTransform()->sizeDelta().y;
}

// A new save opens job 1 only: job 2 is the first locked card with its conditions, the rest are
// locked; the page scrolls to job 1. More work ability opens job 2 and moves the scroll target.
TEST_F(WorkViewTest, CardFacesAndTheLastUnlockedJob) {
    WorkView* view = OpenPage();
    std::vector<WorkNode*> cards = view->Cards();
    ASSERT_GE(cards.size(), 3u);
    struct Row {
        Face face;
        float height;
        bool unlockPanel, idleBar, conditions;
    };
    const Row rows[] = {{Face::Unlocked, 285, true, true, false},
                        {Face::FirstLocked, 285, true, false, true},
                        {Face::Locked, 170, false, false, false}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const WorkNode* c = cards[i];
        EXPECT_EQ(c->GetWorkNodeData().Id, static_cast<int>(i) + 1);
        EXPECT_EQ(WorkNodeProxy::FaceOf(c->GetWorkNodeData()), rows[i].face);
        EXPECT_EQ(Height(c), rows[i].height);
        EXPECT_EQ(c->unlockPanel->activeSelf(), rows[i].unlockPanel);
        EXPECT_EQ(c->lockPanel->activeSelf(), !rows[i].unlockPanel);
        if (rows[i].unlockPanel) {
            EXPECT_EQ(c->hangUpbar->activeSelf(), rows[i].idleBar);
            EXPECT_EQ(c->unlockInfoBar->activeSelf(), rows[i].conditions);
        }
    }
    EXPECT_EQ(cards[2]->unlockName->text(), cards[2]->GetWorkNodeData().WorkName);
    EXPECT_EQ(view->lastUnlockID, 1);
    EXPECT_NE(cards[1]->limit1Text->text().find("<color=#464646>"), std::string::npos);

    RoleProxy::SetAtt(AttType::AttWork, 100);
    view->ReLoadGrid();
    cards = view->Cards();
    EXPECT_EQ(WorkNodeProxy::FaceOf(cards[1]->GetWorkNodeData()), Face::Unlocked);
    size_t firstLocked = 0;
    while (firstLocked < cards.size() && WorkNodeProxy::FaceOf(cards[firstLocked]->GetWorkNodeData()) == Face::Unlocked)
        ++firstLocked;
    ASSERT_LT(firstLocked, cards.size());
    EXPECT_EQ(view->lastUnlockID, cards[firstLocked - 1]->GetWorkNodeData().Id);
}

// The pay carries the bonus share in green or red, and the card shows what the model pays.
TEST_F(WorkViewTest, PayTextFollowsTheBonus) {
    EXPECT_EQ(WorkNode::RewardString(30, 3), "30<color=#21AA21>+3</color>");
    EXPECT_EQ(WorkNode::RewardString(30, -3), "30<color=#aa1111>-3</color>");
    EXPECT_EQ(WorkNode::RewardString(30, 0), "30");
    WorkView* view = OpenPage();
    const WorkNode* card = view->Cards().at(0);
    int pay = WorkingDataProxy::GetMoneyReward(card->GetWorkNodeData().RewardList);
    EXPECT_EQ(card->rewardText->text(), WorkNode::RewardString(pay, WorkingDataProxy::BonusOf(static_cast<float>(pay))));
    EXPECT_EQ(view->heartText->text(), WorkView::BonusText(WorkingDataProxy::GetMoodPercent()));
    EXPECT_EQ(WorkView::BonusText(-20), "<color=#ff1111>-20%</color>");
}

// The idle bar reads the job's record each frame: amount over cap, time accrued and the fill.
TEST_F(WorkViewTest, IdleBarFollowsTheRecord) {
    WorkView* view = OpenPage();
    WorkNode* card = view->Cards().at(0);
    WorkHangUpData* rec = WorkNodeProxy::GetHangUpData(1);
    ASSERT_NE(rec, nullptr);
    rec->reward = 25;
    rec->maxReward = 100;
    rec->timing = 3725.7f;
    driver->Step();
    EXPECT_EQ(card->hangupRewardText->text(), "25 / 100");
    EXPECT_EQ(card->hangupTimeText->text(), "01:02:05");
    EXPECT_FLOAT_EQ(card->lineImage->node()->rectTransform()->sizeDelta().x, card->lineWidth / 4);
    rec->maxReward = 0;
    driver->Step();
    EXPECT_FLOAT_EQ(card->lineImage->node()->rectTransform()->sizeDelta().x, 0);
}

// A rebuild asked for while a card is in use (here from inside a card's own start) leaves the
// cards in place until the end of the frame, then rebuilds once.
TEST_F(WorkViewTest, RebuildsAskedForDuringUseWaitForTheFrameEnd) {
    WorkView* view = OpenPage();
    engine::Handle<WorkNode> first(view->Cards().at(0));
    ListenerManager::Trigger(GEventType::RefreshWorkGrid);
    ListenerManager::Trigger(GEventType::RefreshWorkGrid);
    EXPECT_TRUE(view->RebuildPending());
    EXPECT_EQ(view->Cards().at(0), first.get());
    first->GetWorkNodeData();  // still usable
    driver->Step(2);
    EXPECT_FALSE(view->RebuildPending());
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(view->Cards().size(), CfgManager::GetCfgList<WorkCfg>().size());
}

// Starting the first job takes the run, opens the running-job window, and a second start is ignored.
TEST_F(WorkViewTest, StartOpensTheRunningWindowOnce) {
    WorkView* view = OpenPage();
    WorkNode* card = view->Cards().at(0);
    card->OnBeginWorking();
    driver->Advance(0.3);
    ASSERT_TRUE(WorkingDataProxy::isWorking());
    EXPECT_EQ(WorkingDataProxy::Data().WorkNodeData->Id, 1);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::WorkingView));
    float left = WorkingDataProxy::Data().TimeLeft;
    view->Cards().at(0)->OnBeginWorking();
    EXPECT_EQ(WorkingDataProxy::Data().TimeLeft, left);
}

}  // namespace
}  // namespace jobstest

namespace jobstest {
namespace {

// Half a second after the page fills its cards, the first job's start button serves the tutorial's
// three run steps and its collect button the idle collection; the second job's start button 44600.
TEST_F(WorkViewTest, TheFirstTwoJobsMarkTheirButtonsForTheTutorial) {
    std::vector<std::pair<int, engine::Node*>> marks;
    GuideBtn::markGuideBtn = [&marks](int step, engine::Transform& t) { marks.emplace_back(step, t.node()); };
    WorkView* view = OpenPage();
    std::vector<WorkNode*> cards = view->Cards();
    ASSERT_GE(cards.size(), 2u);
    EXPECT_TRUE(marks.empty());
    driver->Advance(0.5);
    engine::Node* start1 = cards[0]->toWorkBT->node();
    engine::Node* collect1 = cards[0]->HangUpGuideBtn->node();
    engine::Node* start2 = cards[1]->toWorkBT->node();
    std::vector<std::pair<int, engine::Node*>> want = {
        {30300, start1}, {41600, start1}, {430100, start1}, {30600, collect1}, {44600, start2}};
    std::erase_if(marks, [&](const auto& m) {  // the page's own buttons
        return m.second != start1 && m.second != collect1 && m.second != start2;
    });
    std::sort(marks.begin(), marks.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(marks, want);
}

}  // namespace
}  // namespace jobstest
