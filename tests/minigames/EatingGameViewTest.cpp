// The eating battle's window: a missing event row closes it with an error line; the first battle
// shows the teaching once; picks are taps on the food buttons; the end completes the route's event
// and opens the result [isWin, -99, drop] once, a loss included; the close button ends it without
// a result.
#include <deque>

#include "MiniGamesFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "minigames/EatingGameView.h"
#include "minigames/MiniGameHooks.h"
#include "minigames/MiniGamePopView.h"
#include "minigames/NewMask.h"

namespace minigames {
namespace {

// Every draw takes its range's low end: the opponent is the second member, offers and fills come
// from the front of the foods, the opponent never takes a skill.
class LowRandom : public EatingRandom {
public:
    int Int(int min, int) override { return min; }
    float Float(float min, float) override { return min; }
};

class EatingGameViewTest : public MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        saved = EatingGameView::tuning;
        EatingGameView::randomSource = [] { return std::make_unique<LowRandom>(); };
        MiniGameHooks::completeTravelEvent = [this] {
            ++completed;
            return true;
        };
    }
    void TearDown() override {
        EatingGameView::tuning = saved;
        EatingGameView::randomSource = nullptr;
        MiniGamesTest::TearDown();
    }
    EatingGameView* OpenBattle(int eventId = 4104) {
        ViewManager::OpenView(ViewType::EatingGameView, {1, eventId});
        driver->Step(2);
        return dynamic_cast<EatingGameView*>(ViewManager::GetView(ViewType::EatingGameView));
    }
    void RunTo(EatingGameView* v, EatingGameLogic::GameState s, double limit = 30) {
        for (double t = 0; t < limit && v->logic() && v->logic()->gameState != s; t += 1.0 / 60) driver->Step();
    }
    EatingGameData saved;
    int completed = 0;
};

TEST_F(EatingGameViewTest, AMissingEventRowClosesTheWindowWithAnErrorLine) {
    engine::LogCapture log;
    OpenBattle(999999);
    EXPECT_FALSE(Open(ViewType::EatingGameView));
    bool named = false;
    for (const std::string& l : log.Lines()) named |= l.find("999999") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(EatingGameViewTest, TheFirstBattleTeachesOnceAndTapsPickFoods) {
    PlayerPrefsManager::userData.isFirstTravelEatingGame = true;
    EatingGameView* v = OpenBattle();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->dropID, 7410);
    EXPECT_FALSE(PlayerPrefsManager::userData.isFirstTravelEatingGame);
    ASSERT_TRUE(v->gameTeachMask->node()->activeSelf());
    driver->Advance(3);
    EXPECT_EQ(v->logic()->round, 0);  // waits for the begin button
    ASSERT_TRUE(driver->Tap("#EatingGameView/NewMask/rectRoot/beginBT"));
    RunTo(v, EatingGameLogic::GameState::READY);
    EXPECT_EQ(v->logic()->round, 1);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(driver->Tap("#EatingGameView/item" + std::to_string(i)));
    EXPECT_EQ(v->logic()->clickItemBT.size(), 3u);  // the fourth was gray
    EXPECT_TRUE(engine::Driver::Find("#EatingGameView/item0/pickBG")->activeSelf());
    ASSERT_TRUE(driver->Tap("#EatingGameView/item0"));
    EXPECT_EQ(v->logic()->clickItemBT.size(), 2u);
    EXPECT_NE(engine::Driver::Text("#EatingGameView/topTile/timeText")->find(" 秒"), std::string::npos);
    v->OnClose();  // ends the battle without a result
    driver->Step(2);
    EXPECT_FALSE(Open(ViewType::EatingGameView));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(completed, 0);
    PlayerPrefsManager::userData.isFirstTravelEatingGame = true;
}

TEST_F(EatingGameViewTest, ALossCompletesTheEventAndShowsTheResultOnce) {
    PlayerPrefsManager::userData.isFirstTravelEatingGame = false;
    EatingGameView::tuning.leftHp = 5;  // the opponent's first food knocks the player out
    EatingGameView* v = OpenBattle();
    ASSERT_NE(v, nullptr);
    RunTo(v, EatingGameLogic::GameState::END);
    EXPECT_FALSE(v->logic()->isWin);
    EXPECT_EQ(v->leftHpText->text(), "0");
    for (int i = 0; i < 120; ++i) {
        driver->Step();
        driver->Tap("#EatingGameView/item0");  // taps during the end change nothing
    }
    EXPECT_EQ(completed, 1);
    auto* pop = dynamic_cast<MiniGamePopView*>(ViewManager::GetView(ViewType::MiniGamePopView));
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(Open(ViewType::MiniGamePopView));
    EXPECT_FALSE(pop->isWin);
    EXPECT_EQ(pop->gameId, -99);
    EXPECT_EQ(pop->dropId, 7410);
    EXPECT_FALSE(Open(ViewType::EatingGameView));
}

}  // namespace
}  // namespace minigames
