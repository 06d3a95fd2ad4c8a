// The task window, its rows and boxes, and the achievements window's bar, on the small content set.
#include <memory>

#include "TaskFixture.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "progress/AchievementView.h"
#include "progress/TaskChapterBoxItem.h"
#include "progress/TaskItem.h"
#include "progress/TaskView.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/ProgressBar.h"

namespace task_test {
namespace {

// Opens the task and achievement windows on an engine driver without rendering and compares their
// widgets with the task record. Tests prepare tables and records, open a window through
// ViewManager, and step or advance the driver before reading nodes. Taps are direct calls to the
// click handlers. A record changed while a window is open needs that window's refresh call, or a
// click that refreshes it, before the widgets are read.
class TaskViewTest : public TaskTest {
protected:
    // The order matters: engine statics are cleared before the driver starts, the canvas is
    // created on a running driver, and both layouts are registered before any test opens a view.
    void SetUp() override {
        TaskTest::SetUp();
        engine::Tweens::Reset();
        engine::Ui::Reset();
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
        MainCanvas::Create();
        ViewLayouts::Add(ViewType::TaskView, &TaskView::BuildLayout);
        ViewLayouts::Add(ViewType::AchievementView, &AchievementView::BuildLayout);
        driver->Step();
    }
    // The reverse of SetUp: the driver goes first, so tweens and UI are reset with nothing running
    // on them.
    void TearDown() override {
        driver.reset();
        engine::Tweens::Reset();
        engine::Ui::Reset();
        TaskTest::TearDown();
    }
    // The payload picks the tab, for example {2} for the daily list. The result is null if the
    // open view is not a TaskView.
    TaskView* OpenTasks(const ViewData& data = {}) {
        ViewManager::OpenView(ViewType::TaskView, data);
        driver->Step();
        return dynamic_cast<TaskView*>(ViewManager::GetView(ViewType::TaskView));
    }
    static float X(engine::Component* c) { return c->node()->rectTransform()->anchoredPosition().x; }
    // Rows() also holds hidden rows and need not be in display order, so the active ones are
    // sorted by sibling index, their order under the parent.
    static std::vector<TaskItem*> Shown(TaskView* v) {
        std::vector<TaskItem*> out;
        for (TaskItem* r : v->Rows())
            if (r->node()->activeSelf()) out.push_back(r);
        std::sort(out.begin(), out.end(), [](TaskItem* a, TaskItem* b) {
            return a->node()->GetSiblingIndex() < b->node()->GetSiblingIndex();
        });
        return out;
    }

    std::unique_ptr<engine::Driver> driver;
};

TEST_F(TaskViewTest, BoxesSitOnTheBarInProportionAndAsManyAsTheChapterHas) {
    LoadTables({{"ThreadTask.txt", "1^9101^9102^1|2|3^4^5^1|2|3|4|5|5^911|911|911|911|911|912\n"}});
    TaskProxy::Init();
    TaskView* v = OpenTasks();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->Boxes().size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(v->Boxes()[i]->node()->activeSelf()) << i;
    // The bar is 490 wide and centred on 0, and the chapter has 5 tasks. A box at 1 task sits at
    // 98 - 245 = -147, one at 4 tasks at 392 - 245 = 147.
    EXPECT_FLOAT_EQ(X(v->Boxes()[0]), 490.0f / 5 * 1 - 245);
    EXPECT_FLOAT_EQ(X(v->Boxes()[3]), 490.0f / 5 * 4 - 245);
    EXPECT_EQ(v->Boxes()[5]->ShownItem(), 101);  // an attribute reward shows item 100 + attribute

    // The next chapter has one box: the others hide.
    LoadTables();
    Info() = TaskInfo{};
    TaskProxy::Init();
    // The window stays open and re-reads tables and record. Surplus boxes are deactivated, not
    // removed, so Boxes()[2] can still be indexed.
    v->RefreshMainChapterMsg();
    EXPECT_TRUE(v->Boxes()[1]->node()->activeSelf());
    EXPECT_FALSE(v->Boxes()[2]->node()->activeSelf());
}

TEST_F(TaskViewTest, RowsShowTheirFourButtonStatesAndTheDailyTabSortsByThem) {
    TaskProxy::Init();
    const auto& day = TaskProxy::DayList();
    ASSERT_EQ(day.size(), 4u);
    // The claimable record is third in the list and must move to the top; the claimed one must end
    // up last. The two pending rows between them go by ascending id.
    TaskProxy::GetDayTaskData(day[2].Id)->State = 1;
    TaskProxy::GetDayTaskData(day[3].Id)->State = 2;
    TaskView* v = OpenTasks({std::vector<int>{2}});
    EXPECT_EQ(v->CurListType(), TaskListType::Day);
    driver->Advance(0.2f);
    std::vector<TaskItem*> rows = Shown(v);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->State(), TaskItem::BtnState::Claim);
    EXPECT_TRUE(rows[0]->linquText->activeSelf());
    EXPECT_TRUE(rows[0]->RedPoint->activeSelf());
    EXPECT_EQ(rows[1]->State(), TaskItem::BtnState::Pending);
    EXPECT_LT(rows[1]->TaskId(), rows[2]->TaskId());
    EXPECT_EQ(rows[3]->State(), TaskItem::BtnState::Claimed);
    EXPECT_TRUE(rows[3]->FinishObj->activeSelf());
    EXPECT_FALSE(rows[3]->BtnObj->activeSelf());

    v->OnMainBtnClick();
    rows = Shown(v);
    ASSERT_EQ(rows.size(), 3u);  // chain order
    EXPECT_EQ(rows[0]->TaskId(), 1);
    EXPECT_EQ(rows[0]->State(), TaskItem::BtnState::Go);  // it links the work page
    EXPECT_TRUE(rows[0]->tiaozhuanText->activeSelf());
    EXPECT_EQ(rows[1]->State(), TaskItem::BtnState::Pending);
}

TEST_F(TaskViewTest, ARowClaimsOnceAndABoxTurnsClaimedAfterItsClaim) {
    TaskProxy::Init();
    TaskView* v = OpenTasks();
    Complete(1);
    // Task 1 was met after the window opened, so the row re-reads its record before the tap.
    Shown(v)[0]->RefreshBtn();
    Shown(v)[0]->OnClick();
    Shown(v)[0]->OnClick();  // a double tap claims once: the row holds task 2 now
    EXPECT_EQ(PlayerPrefsManager::userData.money, 10);
    driver->Advance(0.8f);
    EXPECT_EQ(Shown(v)[0]->TaskId(), 2);
    TaskChapterBoxItem* box = v->Boxes()[0];
    EXPECT_EQ(box->BoxState(), 1);
    EXPECT_TRUE(box->RedPoint->activeSelf());
    box->OnClick();
    box->OnClick();
    EXPECT_EQ(box->BoxState(), 2);
    EXPECT_EQ(rewards.back().rewardId, std::vector<int>{911});
    // A second grant would carry the same reward id and go unnoticed in back(), so the box's
    // rewards are counted as well.
    EXPECT_EQ(std::count_if(rewards.begin(), rewards.end(), [](auto& r) { return r.isBusiness; }), 1);
}

TEST_F(TaskViewTest, TheNextChapterPanelAsksForTheBoxesFirst) {
    // Each chain of chapter 1 has a single task, so claiming 1, 4 and 5 finishes the chapter while
    // its box is still unclaimed.
    LoadTables({{"ThreadTask.txt", "1^9101^9102^1^4^5^1^911\n2^9101^9102^6^7^8^1^911\n"}});
    TaskProxy::Init();
    for (int id : {1, 4, 5}) {
        Complete(id);
        TaskProxy::GetTaskReward(id);
    }
    TaskView* v = OpenTasks();
    EXPECT_TRUE(v->NextChapterNode->activeSelf());
    EXPECT_FALSE(v->SVNode->activeSelf());
    // Clears the events of the claims, since the next comparison expects the tip and nothing else.
    Take();
    v->OnNextChapterBtnClick();
    EXPECT_EQ(Take(), std::vector<std::string>{"tips 有章节奖励未领取"});
    TaskProxy::GetMCBoxReward(0);
    v->OnNextChapterBtnClick();
    EXPECT_EQ(TaskProxy::MainChapterID(), 2);
    EXPECT_TRUE(v->SVNode->activeSelf());
}

TEST_F(TaskViewTest, TheAchievementBarFillsByClaimsAndGuardsAZeroTop) {
    TaskProxy::Init();
    TaskProxy::GetTaskData(20001)->State = 2;
    ViewManager::OpenView(ViewType::AchievementView, {1});
    driver->Step();
    auto* v = dynamic_cast<AchievementView*>(ViewManager::GetView(ViewType::AchievementView));
    ASSERT_NE(v, nullptr);
    // One claimed achievement against a top of 2 gives one half.
    EXPECT_FLOAT_EQ(v->scrollbar->progress(), 0.5f);
    ASSERT_EQ(v->table->data.size(), 2u);
    EXPECT_EQ(v->table->data[0].achievementData, (std::vector<int>{20001, 20002}));

    // 20003 belongs to the label with index 12, which moves ahead of the label holding 20001 and
    // 20002 once it has something to claim.
    TaskProxy::GetTaskData(20003)->State = 1;  // a claimable label goes first
    v->table->InitData(1, true, false);
    EXPECT_EQ(v->table->data[0].index, 12);

    // The only reward row now asks for 0 claims. Dividing the one claim by that top would give
    // infinity, so the bar must read 0 and no box is placed.
    LoadTables({{"AchievementReward.txt", "1^1^0^921\n"}});
    v->InitBar(1);
    driver->Step();
    EXPECT_FLOAT_EQ(v->scrollbar->progress(), 0);
    EXPECT_TRUE(v->boxNode->children().empty());
}

}  // namespace
}  // namespace task_test
