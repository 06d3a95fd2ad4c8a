// The home page over the shipped house: pools sized from the tables, build mode's delayed half, the
// camera lock's rule, and a chore bubble that needs Times taps and settles its chore once.
#include "HouseSceneFixture.h"
#include "core/events/ListenerManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Ui.h"
#include "house/HouseworkMsgCtl.h"
#include "house/MainView.h"
#include "house/RoomLockMsgCtl.h"
#include "jobs/SecretaryTextBox.h"
#include "ui/frame/MainCanvas.h"
#include "ui/widgets/ProgressBar.h"

namespace {

class MainViewTest : public house_test::HouseSceneTest {
protected:
    void SetUp() override {
        HouseSceneTest::SetUp();
        engine::Ui::Reset();
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
        engine::Node* canvas = MainCanvas::Create();
        BuildHouse();
        page = engine::Node::CreateDetached("MainView");  // as the pager builds its pages
        MainView::BuildLayout(*page);
        page->SetParent(canvas, false);
        Advance(0.1f);
        view = page->GetComponent<MainView>();
        ASSERT_EQ(MainView::instance, view);
    }
    std::unique_ptr<engine::Driver> driver;
    engine::Node* page = nullptr;
    MainView* view = nullptr;
};

TEST_F(MainViewTest, PoolsHoldOnePanelPerRoomAndOneBubblePerChoreOfTheTables) {
    EXPECT_EQ(view->LockPanels().size(), CfgManager::GetCfgList<BuildRoomCfg>().size());
    EXPECT_EQ(view->HouseworkPanels().size(), CfgManager::GetCfgList<BuildInteractiveCfg>().size());
}

TEST_F(MainViewTest, BuildModeTurnsOnOnlyAfterTheDelay) {
    int switches = 0;
    ListenerManager::Add(GEventType::HouseUpgradeStateSwitch, {{this, "t"}, [&](const EventArgs&) { ++switches; }});
    view->OnUpgradeBtnClick();
    EXPECT_FALSE(view->UpgradeBtnObj->activeSelf());
    EXPECT_TRUE(view->HideSecretary());
    Advance(0.3f);
    EXPECT_FALSE(view->IsUpgradeModel);
    Advance(0.2f);
    EXPECT_TRUE(view->IsUpgradeModel);
    EXPECT_TRUE(view->ViewBtnObj->activeSelf());
    EXPECT_EQ(switches, 1);
    view->OnViewBtnClick();
    EXPECT_FALSE(view->IsUpgradeModel);
    EXPECT_EQ(switches, 2);
    Advance(0.5f);
    EXPECT_TRUE(view->UpgradeBtnObj->activeSelf());
    EXPECT_FALSE(view->imageSign->activeSelf());  // sign-in still locked
    EXPECT_FALSE(view->HideSecretary());
}

// The secretary's chat box rides on the secretary figure: while the figure shows, the secretary's
// talk opens the box with the line.
TEST_F(MainViewTest, TheSecretarysTalkShowsInTheChatBoxBesideTheFigure) {
    view->secretaryGO->SetActive(true);  // as the frame's secretary check does once it passes
    SecretaryTextBox* box = SecretaryTextBox::instance;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->node()->IsChildOf(view->secretaryGO));
    ListenerManager::Trigger(GEventType::SecretaryTalk, {std::string("等待工作安排")});
    box->UpdateBox(SecretaryTextBox::kLineInterval);
    EXPECT_EQ(box->NewestLine(), "等待工作安排");
}

TEST(MainViewRule, TheCameraWorksOnlyWithNothingOverTheHouse) {
    EXPECT_TRUE(MainView::CameraShouldWork(false, false));
    EXPECT_FALSE(MainView::CameraShouldWork(true, false));
    EXPECT_FALSE(MainView::CameraShouldWork(false, true));
}

TEST_F(MainViewTest, ABubbleFillsPerTapAndSettlesItsChoreOnceAfterTheFinishClip) {
    const int part = 101003;
    PlayerPrefsManager::userData.Housework.push_back(part);
    int ends = 0;
    ListenerManager::Add(GEventType::HouseworkEnd, {{this, "t"}, [&](const EventArgs&) { ++ends; }});
    ListenerManager::Trigger(GEventType::HouseworkStart, {part});
    HouseworkMsgCtl* bubble = view->HouseworkPanels()[0];
    ASSERT_TRUE(bubble->IsWork());
    ASSERT_EQ(bubble->PartId(), part);
    ListenerManager::Trigger(GEventType::HouseworkStart, {part});  // shown again: no second bubble
    EXPECT_FALSE(view->HouseworkPanels()[1]->IsWork());
    int times = CfgManager::GetCfg<BuildInteractiveCfg>(part)->Times;
    for (int i = 1; i < times; ++i) {
        bubble->OnBtnClick();
        EXPECT_FLOAT_EQ(bubble->PGBar->progress(), static_cast<float>(i) / static_cast<float>(times));
    }
    bubble->OnBtnClick();
    EXPECT_TRUE(bubble->FinishSpine->activeSelf());
    bubble->OnBtnClick();  // a tap while the finish clip runs
    EXPECT_EQ(ends, 0);
    Advance(HouseworkMsgCtl::kFinishSeconds + 0.1f);
    bubble->OnFinishClipComplete();  // a late second completion
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(bubble->IsWork());
    EXPECT_TRUE(PlayerPrefsManager::userData.Housework.empty());
}

}  // namespace
