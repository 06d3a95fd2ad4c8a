// The tap-to-clear board's window: the first opening's teaching overlay, the countdown shown at
// once, a tile tapped by its button, the end reported once with the score taken at the end, the
// close button's unfinished report, and a row that cannot be played closing the window.
#include <any>

#include "MiniGamesFixture.h"
#include "engine/ui/Text.h"
#include "minigames/HappyClearanceView.h"
#include "minigames/NewMask.h"

namespace minigames {
namespace {

class HappyClearanceViewTest : public MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        ListenerManager::Add(GEventType::NewTravelingNewMiniGameComplete,
                             {{this, "HappyClearanceViewTest"}, [this](const EventArgs& a) {
                                  reports.push_back({std::any_cast<int>(a.at(1)), std::any_cast<bool>(a.at(2))});
                              }},
                             this);
    }
    void TearDown() override {
        ListenerManager::Remove(GEventType::NewTravelingNewMiniGameComplete, this);
        MiniGamesTest::TearDown();
    }
    HappyClearanceView* OpenBoard(int id) {
        ViewManager::OpenView(ViewType::HappyClearanceView, {id});
        driver->Step(2);
        return dynamic_cast<HappyClearanceView*>(ViewManager::GetView(ViewType::HappyClearanceView));
    }
    std::vector<std::pair<int, bool>> reports;
};

TEST_F(HappyClearanceViewTest, TheCountdownEndReportsTheScoreOnceAndTheCloseButtonAddsNothing) {
    HappyClearanceView* v = OpenBoard(3);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->logic(), nullptr);
    EXPECT_TRUE(v->MaskCtl->isShow);  // the first opening teaches
    EXPECT_FALSE(PlayerPrefsManager::userData.isFirstHappyGame);
    v->MaskCtl->OnBegin();
    driver->Advance(1.2);
    EXPECT_EQ(v->TimeText->text(), "149秒");
    // Tap the hint group's first tile by its button.
    driver->Advance(5);
    ASSERT_TRUE(v->logic()->hintShown());
    HappyClearanceLogic::Cell c = v->logic()->hint().front();
    ASSERT_TRUE(driver->Tap("#HappyClearanceView/ItemNode/Item" + std::to_string(c.x) + "_" + std::to_string(c.y)));
    EXPECT_EQ(v->logic()->state(), HappyClearanceLogic::State::ShowMatch);
    driver->Advance(2);
    int score = v->logic()->score();
    EXPECT_GT(score, 0);
    EXPECT_EQ(v->ScoreText->text(), std::to_string(score));
    driver->Advance(150);
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{score, true}}));
    EXPECT_FALSE(Open(ViewType::HappyClearanceView));
}

TEST_F(HappyClearanceViewTest, TheCloseButtonReportsUnfinishedOnceAndABadRowClosesWithAnError) {
    PlayerPrefsManager::userData.isFirstHappyGame = false;
    HappyClearanceView* v = OpenBoard(1);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->MaskCtl->isShow);
    // The close button's action twice in one frame: the second comes during the closing. (A tap
    // runs frames of its own, after which the window may be gone already.)
    ASSERT_TRUE(engine::Driver::Shown("#HappyClearanceView/CloseBtn"));
    v->OnClose();
    v->OnClose();
    driver->Step(2);
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_FALSE(Open(ViewType::HappyClearanceView));

    reports.clear();
    OpenBoard(99);
    driver->Step(2);
    EXPECT_FALSE(Open(ViewType::HappyClearanceView));
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{0, false}}));  // the ornament keeps its event
}

}  // namespace
}  // namespace minigames
