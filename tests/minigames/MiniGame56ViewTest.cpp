// The cats (game 6) and power (game 7) windows on the frame: a quit while the end is still to
// come (game 6 just before its time-up, game 7 in the 2 s after its last press) opens no result
// and records nothing, and the next play starts clean; a tuning the check refuses is named, and
// the window is laid out and played from the shipped one.
#include <algorithm>

#include "MiniGamesFixture.h"
#include "engine/core/Log.h"
#include "minigames/MiniGame5View.h"
#include "minigames/MiniGame6View.h"

namespace minigames {
namespace {

class MiniGame56ViewTest : public MiniGamesTest {
protected:
    void TearDown() override {
        MiniGame5View::tuning = {};
        MiniGame6View::tuning = {};
        MiniGamesTest::TearDown();
    }
    template <class View>
    View* OpenGame(ViewType type, int gameId) {
        PlayerPrefsManager::userData.miniGameFirstPlay.push_back(gameId);  // the teaching seen
        ViewManager::OpenView(type);
        driver->Step(2);
        return dynamic_cast<View*>(ViewManager::GetView(type));
    }
    void Quit() {
        ASSERT_TRUE(driver->Tap("#btnPause"));
        driver->Step(2);
        ASSERT_FLOAT_EQ(Scale(), 0.f);
        ASSERT_TRUE(driver->Tap("#btnQuit"));
        driver->Step(2);
    }
};

TEST_F(MiniGame56ViewTest, ACatsGameQuitJustBeforeItsTimeUpOpensNothingAndTheNextPlayStartsClean) {
    MiniGame5View::tuning.gameTime = 3;
    auto* v = OpenGame<MiniGame5View>(ViewType::MiniGame5View, 6);
    ASSERT_NE(v, nullptr);
    driver->Advance(1.5 + 2.8);  // the begin, then 2.8 s of play
    ASSERT_GT(v->logic()->gameTime, 0);
    v->logic()->score = 70;
    Quit();
    driver->Advance(5);
    EXPECT_FALSE(Open(ViewType::MiniGame5View));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(6), -1);

    auto* again = OpenGame<MiniGame5View>(ViewType::MiniGame5View, 6);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->logic()->score, 0);
    EXPECT_FLOAT_EQ(again->logic()->gameTime, 3);
    EXPECT_EQ(again->logic()->gameState, MiniGame5Logic::GameState::PAUSE);
}

TEST_F(MiniGame56ViewTest, APowerGameQuitDuringTheHoldAfterItsLastPressOpensNothing) {
    MiniGame6View::tuning.maxTurn = 1;
    MiniGame6View::tuning.turnData[0].checkTime = 1;
    auto* v = OpenGame<MiniGame6View>(ViewType::MiniGame6View, 7);
    ASSERT_NE(v, nullptr);
    driver->Advance(1.5 + 0.5);
    ASSERT_TRUE(driver->Tap("#MiniGame6View/btnPower"));  // the last press: the result 2 s later
    driver->Advance(1);
    Quit();
    driver->Advance(4);
    EXPECT_FALSE(Open(ViewType::MiniGame6View));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(7), -1);

    // Played out, the same turn ends in the result once.
    auto* again = OpenGame<MiniGame6View>(ViewType::MiniGame6View, 7);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->logic()->curLevel, 0);
    EXPECT_TRUE(again->logic()->ranks.empty());
    driver->Advance(1.5 + 0.5);
    ASSERT_TRUE(driver->Tap("#MiniGame6View/btnPower"));
    driver->Advance(2.5);
    EXPECT_TRUE(Open(ViewType::MiniGamePopView));
    EXPECT_GE(MemoryProxy::GetGameMaxLevel(7), 0);
}

TEST_F(MiniGame56ViewTest, ARefusedTuningIsNamedAndTheShippedOneIsLaidOutAndPlayed) {
    MiniGame5View::tuning.boxCount = 0;
    MiniGame6View::tuning.maxTurn = 5;
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    auto* cats = OpenGame<MiniGame5View>(ViewType::MiniGame5View, 6);
    ASSERT_NE(cats, nullptr);
    EXPECT_EQ(cats->boxButtons.size(), 9u);
    EXPECT_EQ(cats->logic()->boxes.size(), 9u);
    ViewManager::CloseView(ViewType::MiniGame5View);
    driver->Step(2);
    auto* power = OpenGame<MiniGame6View>(ViewType::MiniGame6View, 7);
    engine::Log::RemoveSink(sink);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->bgList.size(), 3u);
    EXPECT_EQ(power->logic()->Data().maxTurn, 3);
    auto named = [&](const char* what) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(named("MiniGame5Data: bad value boxCount"));
    EXPECT_TRUE(named("MiniGame6Data: bad value maxTurn"));
}

}  // namespace
}  // namespace minigames
