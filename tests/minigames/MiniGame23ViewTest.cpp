// The throw (2) and rings (3) windows on the frame: a later play begins by itself and the window
// drives its model (a throw from a press and release, the time to its end and the result with the
// loss's grade); quitting game 2 from the pause popup stops its play, closes it 0.2 s later and
// records nothing; a bad tuning is named and the shipped one is played.
#include <algorithm>

#include "MiniGamesFixture.h"
#include "engine/core/Log.h"
#include "minigames/MiniGame1View.h"
#include "minigames/MiniGame2View.h"

namespace minigames {
namespace {

class MiniGame23ViewTest : public MiniGamesTest {
protected:
    void TearDown() override {
        MiniGame1View::tuning = {};
        MiniGame2View::tuning = {};
        MiniGamesTest::TearDown();
    }
    template <class V>
    V* OpenGame(ViewType t, int gameId) {
        PlayerPrefsManager::userData.miniGameFirstPlay.push_back(gameId);  // the teaching seen
        ViewManager::OpenView(t);
        driver->Step(2);
        return dynamic_cast<V*>(ViewManager::GetView(t));
    }
};

TEST_F(MiniGame23ViewTest, AThrowGameBeginsByItselfThrowsFromATouchAndEndsInItsResult) {
    MiniGame1View::tuning.levelTime = 4;
    auto* v = OpenGame<MiniGame1View>(ViewType::MiniGame1View, 2);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->logic(), nullptr);
    EXPECT_FALSE(v->logic()->isBegin);
    driver->Advance(1.6);
    EXPECT_TRUE(v->logic()->isBegin);

    ASSERT_TRUE(driver->Press("#MiniGame1View"));
    EXPECT_TRUE(engine::Driver::Shown("#MiniGame1View/Boy/PowerBar"));
    ASSERT_TRUE(driver->Release("#MiniGame1View"));
    driver->Advance(0.3);
    EXPECT_EQ(v->logic()->bullets.size(), 1u);
    EXPECT_TRUE(engine::Driver::Shown("#MiniGame1View/bulletRoot/Bullet" + std::to_string(v->logic()->bullets[0].id)));

    driver->Advance(4.5);  // the time counts from the begin
    EXPECT_TRUE(Open(ViewType::MiniGamePopView));
    EXPECT_FALSE(Open(ViewType::MiniGame1View));
    EXPECT_TRUE(engine::Driver::Shown("#MiniGamePopView/Bg/FialNode"));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(2), 0);  // the loss's grade B is recorded
}

TEST_F(MiniGame23ViewTest, QuittingTheThrowGameStopsItClosesItLaterAndRecordsNothing) {
    std::vector<int> refreshed;
    std::vector<bool> paused;
    ListenerManager::Add(GEventType::RefreshMemoryListUI,
                         {{this, "r"}, [&](const EventArgs& a) { refreshed.push_back(EventArg<int>(a, 0)); }});
    ListenerManager::Add(GEventType::MiniGamePause,
                         {{this, "p"}, [&](const EventArgs& a) { paused.push_back(EventArg<bool>(a, 0)); }});
    auto* v = OpenGame<MiniGame1View>(ViewType::MiniGame1View, 2);
    ASSERT_NE(v, nullptr);
    driver->Advance(2);
    v->frame->OnPause();
    driver->Step(2);
    ASSERT_FLOAT_EQ(Scale(), 0.f);
    float left = v->logic()->curTime;
    driver->Advance(5);
    EXPECT_FLOAT_EQ(v->logic()->curTime, left);  // frozen
    ASSERT_TRUE(driver->Tap("#btnQuit"));
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_EQ(v->logic()->gameState, MiniGame1Logic::GameState::PAUSE);
    EXPECT_EQ(paused, std::vector<bool>{true});
    EXPECT_TRUE(Open(ViewType::MiniGame1View));  // closed 0.2 s later
    driver->Advance(0.3);
    EXPECT_FALSE(Open(ViewType::MiniGame1View));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(refreshed, std::vector<int>{2});
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(2), -1);
    ListenerManager::Remove(GEventType::RefreshMemoryListUI, CallbackKey{this, "r"});
    ListenerManager::Remove(GEventType::MiniGamePause, CallbackKey{this, "p"});
}

TEST_F(MiniGame23ViewTest, ARingsGameWithABadTuningNamesItAndPlaysTheShippedOne) {
    MiniGame2View::tuning.beatRefleshTimeList.clear();
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    auto* v = OpenGame<MiniGame2View>(ViewType::MiniGame2View, 3);
    engine::Log::RemoveSink(sink);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("MiniGame2Data: bad value beatRefleshTimeList") != std::string::npos;
    }));
    EXPECT_EQ(v->logic()->gameState, MiniGame2Logic::GameState::PAUSE);
    driver->Advance(1.6);
    EXPECT_EQ(v->logic()->gameState, MiniGame2Logic::GameState::GAMEING);
    driver->Advance(1.5);  // the shipped table's first ring
    ASSERT_EQ(v->logic()->beats.size(), 1u);
    EXPECT_TRUE(engine::Driver::Shown("#MiniGame2View/beatRoot/Beat" + std::to_string(v->logic()->beats[0].id)));
}

}  // namespace
}  // namespace minigames
