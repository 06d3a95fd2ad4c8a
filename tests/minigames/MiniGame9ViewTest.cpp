// The tricks window (game 10) on the frame: a later play begins by itself, the move buttons enter
// the drawn trick and the stage's rank lands in the row; a quit during the last stage's result
// animation opens no result.
#include "MiniGamesFixture.h"
#include "minigames/MiniGame9View.h"

namespace minigames {
namespace {

class MiniGame9ViewTest : public MiniGamesTest {
protected:
    void TearDown() override {
        MiniGame9View::tuning = {};
        MiniGamesTest::TearDown();
    }
};

TEST_F(MiniGame9ViewTest, TheButtonsEnterTheTrickAndAQuitDuringTheLastResultOpensNothing) {
    MiniGame9View::tuning.levelData.resize(1);
    PlayerPrefsManager::userData.miniGameFirstPlay.push_back(10);  // the teaching seen
    ViewManager::OpenView(ViewType::MiniGame9View);
    driver->Step(2);
    auto* v = dynamic_cast<MiniGame9View*>(ViewManager::GetView(ViewType::MiniGame9View));
    ASSERT_NE(v, nullptr);
    driver->Advance(1.6 + 3.1);  // the begin, then the countdown
    MiniGame9Logic* logic = v->logic();
    ASSERT_EQ(logic->gameState, MiniGame9Logic::GameState::GAMING);
    const char* names[3] = {"#btnJump", "#btnPower", "#btnSkill"};
    for (auto b : logic->Data().skillBtType[static_cast<size_t>(logic->targetIndex)])
        ASSERT_TRUE(driver->Tap(names[static_cast<int>(b)]));
    EXPECT_EQ(logic->ranks, std::vector<int>{2});
    EXPECT_TRUE(engine::Driver::Shown("#MiniGame9View/rankStrip/Grid/Rank0/S"));
    v->frame->OnPause();
    driver->Step(2);
    ASSERT_TRUE(driver->Tap("#btnQuit"));
    driver->Advance(3);
    EXPECT_FALSE(Open(ViewType::MiniGame9View));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(10), -1);
}

}  // namespace
}  // namespace minigames
