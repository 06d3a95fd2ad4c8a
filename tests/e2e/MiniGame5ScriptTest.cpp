// Game 5 (lanes) in a whole-game run on a new save: the debug panel opens its first play (teaching
// and countdown, then the begin button); the first eight items are tapped as they near their lane's
// end, the rest fall past; the time runs out and the result popup shows the loss, whose grade the
// album records. A replay from the album's card is frozen by the pause popup and quit from it,
// which records nothing more.
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"
#include "memories/MemoryProxy.h"
#include "minigames/MiniGame4View.h"
#include "state/RoleProxy.h"
#include "ui/frame/ViewManager.h"

namespace {

class MiniGame5Script : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
        // "mg5" prints "mg5 GRADE5 RECALL FIRSTPLAYS SCORE PASSTIME" (the last two of an open game,
        // else -1).
        ScriptRunner::Register("mg5", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            const UserData& d = PlayerPrefsManager::userData;
            auto* lanes = dynamic_cast<MiniGame4View*>(ViewManager::GetView(ViewType::MiniGame4View));
            MiniGame4Logic* logic = lanes ? lanes->logic() : nullptr;
            out << "mg5 " << MemoryProxy::GetGameMaxLevel(5) << " " << RoleProxy::GetAtt(AttType::RecallValue) << " "
                << d.miniGameFirstPlay.size() << " " << (logic ? logic->score : -1) << " "
                << (logic ? logic->passTime : -1) << "\n";
            return {};
        });
    }
    void TearDown() override {
        ScriptRunner::Unregister("mg5");
        e2e::ScriptTest::TearDown();
    }
};

TEST_F(MiniGame5Script, TheLanesGamePlaysToItsResultAndAQuitRecordsNothing) {
    // The shipped tuning: the first item 1 s after the begin, then one every 1.2 s for ten
    // seconds; an item is tappable from 1.61 s to 2.15 s after it appears. Each is tapped 1.85 s in.
    const MiniGame4Data shipped;
    ASSERT_FLOAT_EQ(shipped.refleshBeatData.front().y, 1.2f);
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << "mg5\n"
      << "tap #SwitchBtn\nadvance 1\ntap #MiniGame5\ntap #SwitchBtn\nadvance 1\n"
      << "expect-shown #MiniGame4View/Mask/mask/t/TimeMask\n"
      << "expect-shown #MiniGame4View/firstTeaching\n"
      << "advance 3.5\n"
      << "tap #MiniGame4View/Mask/mask/t/Bt\n"
      << "expect-hidden #MiniGame4View/firstTeaching\n"
      << "advance 2.85\n";
    for (int k = 1; k <= 8; ++k) {
        if (k > 1) s << "advance 1.167\n";
        s << "tap #Beat" << k << "\n";
    }
    s << "mg5\n"
      << "advance 30\n"
      << "expect-shown #MiniGamePopView/Bg/FialNode\n"
      << "expect-hidden #MiniGame4View\n"
      << "tap #MiniGamePopView/Bg/FialNode/btnBack\nadvance 1\n"
      << "expect-hidden #MiniGamePopView\n"
      << "expect-shown #memoryPart\n"
      << "mg5\n"
      << "tap #MemoryItem5/btnStartMemory\nadvance 0.5\n"
      << "expect-hidden #MiniGame4View/Mask/mask\n"
      << "expect-shown #MiniGame4View/passTeaching\n"
      << "advance 2\n"
      << "tap #MiniGame4View/btnPause\nadvance 0.5\n"
      << "expect-shown #MiniGamePauseView/Bg\n"
      << "advance 60\n"  // frozen: the game does not end while paused
      << "expect-shown #MiniGame4View\n"
      << "expect-hidden #MiniGamePopView\n"
      << "tap #btnQuit\nadvance 1\n"
      << "expect-hidden #MiniGame4View\n"
      << "expect-hidden #MiniGamePopView\n"
      << "expect-shown #memoryPart\n"
      << "mg5\nadvance 1\nquit\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    auto lines = e2e::TaggedNumbers(out, "mg5", 5);
    ASSERT_EQ(lines.size(), 4u) << out;
    EXPECT_EQ(lines[0][0], -1);                // no grade in a new save
    EXPECT_EQ(lines[1][3], 4 * 10 + 4 * 20);   // eight hits: four plain, then four combo hits
    EXPECT_EQ(lines[1][4], 8);
    EXPECT_EQ(lines[2][0], 0);                 // the loss's grade B is recorded
    EXPECT_EQ(lines[2][1], lines[0][1]);       // the debug panel's play costs nothing
    EXPECT_EQ(lines[2][2], lines[0][2] + 1);   // the teaching seen
    EXPECT_EQ(lines[3][0], 0);                 // the quit recorded nothing more
    EXPECT_EQ(lines[3][1], lines[2][1] - 20);  // the card's recall cost, once
}

}  // namespace
