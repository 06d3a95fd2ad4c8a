// The arrows window (game 4) on the frame: a later play shows its first stage by itself; the input
// bar's S, A and B segments take their widths from the lines and the S fill empties first; a bad
// tuning is named and the shipped one is played; quitting from the pause popup stops the play and
// records nothing.
#include <algorithm>

#include "MiniGamesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "minigames/MiniGame3View.h"

namespace minigames {
namespace {

using GS = MiniGame3Logic::GameState;

class MiniGame3ViewTest : public MiniGamesTest {
protected:
    void TearDown() override {
        MiniGame3View::tuning = {};
        MiniGamesTest::TearDown();
    }
    MiniGame3View* OpenGame() {
        PlayerPrefsManager::userData.miniGameFirstPlay.push_back(4);  // the teaching seen
        ViewManager::OpenView(ViewType::MiniGame3View);
        driver->Step(2);
        return dynamic_cast<MiniGame3View*>(ViewManager::GetView(ViewType::MiniGame3View));
    }
};

TEST_F(MiniGame3ViewTest, ALaterPlayShowsItsStageAndTheInputBarEmptiesFromS) {
    auto* v = OpenGame();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->logic(), nullptr);
    // Lines 70 and 35 on a 560 bar: S 30 %, A 35 %, B the rest.
    EXPECT_FLOAT_EQ(v->zbS, 560 * 0.3f);
    EXPECT_FLOAT_EQ(v->zbA, 560 * 0.35f);
    EXPECT_FLOAT_EQ(v->inputTimeBarA->rectTransform()->sizeDelta().x, v->zbA);
    EXPECT_TRUE(v->logic()->beatTypeList.empty());
    driver->Advance(1.6);
    EXPECT_EQ(v->logic()->beatTypeList.size(), 3u);  // the first stage
    EXPECT_TRUE(engine::Driver::Shown("#MiniGame3View/beatPreView/Shown0"));
    for (int i = 0; i < 1200 && v->logic()->inputMax <= 0; ++i) driver->Step();
    ASSERT_GT(v->logic()->inputMax, 0);
    EXPECT_TRUE(engine::Driver::Shown("#MiniGame3View/beatInput/Input2"));
    driver->Advance(v->logic()->inputMax * 0.5);  // half the time left: S empty, A part full
    EXPECT_FLOAT_EQ(v->inputTimeBarImageS->fillAmount(), 0.f);
    EXPECT_GT(v->inputTimeBarImageA->fillAmount(), 0.3f);
    EXPECT_LT(v->inputTimeBarImageA->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(v->inputTimeBarImageB->fillAmount(), 1.f);
}

TEST_F(MiniGame3ViewTest, ABadTuningIsNamedAndTheShippedOneIsPlayed) {
    MiniGame3View::tuning.levelBeatData[0].levelBeatNum = 0;
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    auto* v = OpenGame();
    engine::Log::RemoveSink(sink);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("MiniGame3Data: bad value levelBeatData levelBeatNum") != std::string::npos;
    }));
    driver->Advance(1.6);
    EXPECT_EQ(v->logic()->beatTypeList.size(), 3u);
}

TEST_F(MiniGame3ViewTest, QuittingStopsThePlayAndRecordsNothing) {
    std::vector<int> refreshed;
    ListenerManager::Add(GEventType::RefreshMemoryListUI,
                         {{this, "r"}, [&](const EventArgs& a) { refreshed.push_back(EventArg<int>(a, 0)); }});
    auto* v = OpenGame();
    ASSERT_NE(v, nullptr);
    driver->Advance(2);
    v->frame->OnPause();
    driver->Step(2);
    ASSERT_FLOAT_EQ(Scale(), 0.f);
    ASSERT_TRUE(driver->Tap("#btnQuit"));
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    driver->Advance(0.5);
    EXPECT_FALSE(Open(ViewType::MiniGame3View));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(refreshed, std::vector<int>{4});
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(4), -1);
    ListenerManager::Remove(GEventType::RefreshMemoryListUI, CallbackKey{this, "r"});
}

}  // namespace
}  // namespace minigames
