// Game 4 (arrows) in a whole-game run on a new save: the debug panel opens its first play (the
// teaching and the countdown, then the begin button); each of the five stages shows its arrows,
// hides them and brings them back shuffled, and the player taps them in the shown order soon after
// the input bar starts; the pause popup freezes a stage on the way. The result popup shows the win,
// its reward is taken, and the album records the grade S.
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/testing/Driver.h"
#include "memories/MemoryProxy.h"
#include "minigames/MiniGame3View.h"
#include "ui/frame/ViewManager.h"

namespace {

MiniGame3Logic* OpenLogic() {
    auto* view = dynamic_cast<MiniGame3View*>(ViewManager::GetView(ViewType::MiniGame3View));
    return view ? view->logic() : nullptr;
}

class MiniGame4Script : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
        // "mg4" prints "mg4 GRADE4 FIRSTPLAYS STAGE RANKS" (the last two of an open game 4, else -1).
        ScriptRunner::Register("mg4", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            MiniGame3Logic* logic = OpenLogic();
            out << "mg4 " << MemoryProxy::GetGameMaxLevel(4) << " "
                << PlayerPrefsManager::userData.miniGameFirstPlay.size() << " " << (logic ? logic->curLevel : -1) << " "
                << (logic ? static_cast<long long>(logic->stageRanks.size()) : -1) << "\n";
            return {};
        });
        // "mg4answer": runs frames until the open stage's input bar runs (at most 20 s), then taps
        // the input arrows in the shown order, as a player reads them off the screen.
        ScriptRunner::Register("mg4answer", [](engine::Driver& d, const ScriptRunner::Args&, std::ostream&) -> std::string {
            for (int i = 0; i < 1200; ++i) {
                MiniGame3Logic* logic = OpenLogic();
                if (logic && logic->gameState == MiniGame3Logic::GameState::INPUTBEAT && logic->inputMax > 0) break;
                d.Step();
            }
            for (MiniGame3Logic* logic = OpenLogic();
                 logic && logic->gameState == MiniGame3Logic::GameState::INPUTBEAT; logic = OpenLogic()) {
                auto want = logic->beatTypeList[logic->touchBeatTypeList.size()];
                int at = -1;
                for (size_t i = 0; i < logic->inputRow.size() && at < 0; ++i)
                    if (logic->inputRow[i].canTouch && logic->inputRow[i].type == want) at = static_cast<int>(i);
                if (at < 0 || !d.Tap("#MiniGame3View/beatInput/Input" + std::to_string(at)))
                    return "mg4answer: no arrow to tap";
            }
            return {};
        });
    }
    void TearDown() override {
        ScriptRunner::Unregister("mg4");
        ScriptRunner::Unregister("mg4answer");
        e2e::ScriptTest::TearDown();
    }
};

TEST_F(MiniGame4Script, TheArrowsGamePlaysItsFiveStagesToAWinAndTheAlbumRecordsTheGrade) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << "mg4\n"
      << "tap #SwitchBtn\nadvance 1\ntap #MiniGame4\ntap #SwitchBtn\nadvance 1\n"
      << "expect-shown #MiniGame3View/Mask/mask/t/TimeMask\n"
      << "expect-shown #MiniGame3View/firstTeaching\n"
      << "advance 3.5\n"
      << "tap #MiniGame3View/Mask/mask/t/Bt\nadvance 0.3\n"
      << "expect-shown #MiniGame3View/preiviewInfo\n"
      << "expect-hidden #MiniGame3View/inputInfo\n"
      << "mg4answer\nadvance 1.5\nmg4\n"
      // The pause popup in the second stage's viewing: nothing moves until it is continued.
      << "advance 0.8\n"
      << "tap #MiniGame3View/btnPause\nadvance 0.5\n"
      << "expect-shown #MiniGamePauseView/Bg\n"
      << "advance 30\nmg4\n"
      << "tap #btnContinue\nadvance 0.5\n"
      << "expect-hidden #MiniGamePauseView/Bg\n";
    for (int stage = 2; stage <= 5; ++stage) s << "mg4answer\nadvance 1.5\n";
    s << "expect-shown #MiniGamePopView/Bg/WinNode\n"
      << "expect-hidden #MiniGame3View\n"
      << "tap #MiniGamePopView/Bg/WinNode/btnGet\nadvance 1\n"
      << "expect-hidden #MiniGamePopView\n"
      << "expect-shown #memoryPart\n"
      << "mg4\nadvance 1\nquit\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    auto lines = e2e::TaggedNumbers(out, "mg4", 4);
    ASSERT_EQ(lines.size(), 4u) << out;
    EXPECT_EQ(lines[0][0], -1);               // no grade in a new save
    EXPECT_EQ(lines[1][2], 1);                // the first stage answered, the second shown
    EXPECT_EQ(lines[1][3], 1);
    EXPECT_EQ(lines[2][2], 1);                // paused: still the second stage, unanswered
    EXPECT_EQ(lines[2][3], 1);
    EXPECT_EQ(lines[3][0], 2);                // every stage answered at once: S recorded
    EXPECT_EQ(lines[3][1], lines[0][1] + 1);  // the teaching seen
}

}  // namespace
