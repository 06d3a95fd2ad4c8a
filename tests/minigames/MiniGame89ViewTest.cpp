// The birds (game 8) and lantern (game 9) windows on the frame: a later play begins by itself and
// a tap anywhere starts the birds; a quit while a hit's loss is pending opens no result; the
// lantern drifts to its limit and its result opens once after the fall clip; a quit during the
// fall clip opens nothing.
#include "MiniGamesFixture.h"
#include "minigames/MiniGame7View.h"
#include "minigames/MiniGame8View.h"

namespace minigames {
namespace {

class MiniGame89ViewTest : public MiniGamesTest {
protected:
    template <class View>
    View* OpenGame(ViewType type, int gameId) {
        PlayerPrefsManager::userData.miniGameFirstPlay.push_back(gameId);  // the teaching seen
        ViewManager::OpenView(type);
        driver->Step(2);
        return dynamic_cast<View*>(ViewManager::GetView(type));
    }
    void QuitFromPause(MiniGameFrame* frame) {
        frame->OnPause();
        driver->Step(2);
        ASSERT_TRUE(driver->Tap("#btnQuit"));
        driver->Advance(3);
    }
};

TEST_F(MiniGame89ViewTest, ABirdsHitThenAQuitOpensNoResult) {
    auto* v = OpenGame<MiniGame7View>(ViewType::MiniGame7View, 8);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(driver->Tap("#MiniGame7View"));
    EXPECT_EQ(v->logic()->gameState, MiniGame7Logic::GameState::READY);  // the teaching still shows
    driver->Advance(1.6);
    ASSERT_TRUE(driver->Tap("#MiniGame7View"));
    EXPECT_EQ(v->logic()->gameState, MiniGame7Logic::GameState::GAMING);
    EXPECT_FALSE(engine::Driver::Shown("#MiniGame7View/imageTips"));
    driver->Advance(0.5);
    EXPECT_TRUE(engine::Driver::Shown("#MiniGame7View/stage/Bird1"));
    MiniGame7Logic* logic = v->logic();
    logic->birds.push_back({99, {logic->pos.x + 40, logic->pos.y}, false});
    driver->Step();
    ASSERT_EQ(logic->gameState, MiniGame7Logic::GameState::DEAD);
    QuitFromPause(v->frame);
    EXPECT_FALSE(Open(ViewType::MiniGame7View));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(8), -1);
}

TEST_F(MiniGame89ViewTest, TheLanternsDriftLossOpensOneResultAfterItsFall) {
    auto* v = OpenGame<MiniGame8View>(ViewType::MiniGame8View, 9);
    ASSERT_NE(v, nullptr);
    driver->Advance(1.6);  // READY
    ASSERT_TRUE(driver->Tap("#MiniGame8View"));
    driver->Advance(2);
    ASSERT_EQ(v->logic()->gameState, MiniGame8Logic::GameState::GAMING);
    EXPECT_TRUE(engine::Driver::Shown("#MiniGame8View/btnLeft"));
    EXPECT_TRUE(engine::Driver::Shown("#MiniGame8View/lineRoot"));
    for (int i = 0; i < 100 && !v->logic()->ended; ++i) {
        driver->Tap("#MiniGame8View/btnLeft");
        driver->Step(3);
    }
    ASSERT_TRUE(v->logic()->ended);
    EXPECT_FALSE(v->logic()->isWin);
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));  // the fall clip first
    driver->Advance(1.5);
    EXPECT_TRUE(Open(ViewType::MiniGamePopView));
    EXPECT_GE(MemoryProxy::GetGameMaxLevel(9), 0);
}

TEST_F(MiniGame89ViewTest, AQuitDuringTheLanternsFallOpensNothing) {
    auto* v = OpenGame<MiniGame8View>(ViewType::MiniGame8View, 9);
    ASSERT_NE(v, nullptr);
    driver->Advance(1.6);
    ASSERT_TRUE(driver->Tap("#MiniGame8View"));
    driver->Advance(2);
    v->logic()->amu.x = v->logic()->MinX() - 1;
    driver->Step();
    ASSERT_TRUE(v->logic()->ended);
    QuitFromPause(v->frame);
    EXPECT_FALSE(Open(ViewType::MiniGame8View));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(9), -1);
}

}  // namespace
}  // namespace minigames
