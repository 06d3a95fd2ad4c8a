// Games 2 (throw) and 3 (rings) in whole-game runs on a new save. Game 2: the debug panel opens its
// first play (teaching and countdown, then the begin button), a few throws by press, hold, release
// and a drag, the time runs out and the result popup shows the loss with its grade, which the album
// records; the album's card then starts it again for its recall cost (the short teaching, no
// countdown), the pause popup freezes its clock, and it plays to its result. Game 3: its first play
// taps the first rings as they close and lets the later ones pass until the lives are gone; the
// loss's grade is recorded; a replay from the card quit from the pause popup records nothing.
#include <cmath>
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"
#include "memories/MemoryProxy.h"
#include "minigames/MiniGame2Data.h"
#include "minigames/MiniGame2View.h"
#include "state/RoleProxy.h"
#include "ui/frame/ViewManager.h"

namespace {

class MiniGame23Script : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
        // "mg23" prints "mg23 GRADE2 GRADE3 RECALL FIRSTPLAYS SCORE3 LIVESLOST3" (the last two of
        // an open game 3, else -1).
        ScriptRunner::Register("mg23", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            const UserData& d = PlayerPrefsManager::userData;
            auto* rings = dynamic_cast<MiniGame2View*>(ViewManager::GetView(ViewType::MiniGame2View));
            MiniGame2Logic* logic = rings ? rings->logic() : nullptr;
            out << "mg23 " << MemoryProxy::GetGameMaxLevel(2) << " " << MemoryProxy::GetGameMaxLevel(3) << " "
                << RoleProxy::GetAtt(AttType::RecallValue) << " " << d.miniGameFirstPlay.size() << " "
                << (logic ? logic->score : -1) << " " << (logic ? logic->subtractLife : -1) << "\n";
            return {};
        });
    }
    void TearDown() override {
        ScriptRunner::Unregister("mg23");
        e2e::ScriptTest::TearDown();
    }
    static std::vector<std::vector<long long>> Lines(const std::string& out) {
        return e2e::TaggedNumbers(out, "mg23", 6);
    }
};

// Three throws (a quick one, a charged one, one after moving the thrower).
constexpr const char* kThrows =
    "press #MiniGame1View\nadvance 0.1\nrelease #MiniGame1View\nadvance 1.2\n"
    "press #MiniGame1View\nadvance 0.8\nexpect-shown #MiniGame1View/Boy/PowerBar\n"
    "release #MiniGame1View\nadvance 1.2\n"
    "drag #MiniGame1View 150 0\nadvance 1.2\n";

TEST_F(MiniGame23Script, TheThrowGamePlaysToItsResultFromThePanelAndFromTheAlbum) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << "mg23\n"
      << "tap #SwitchBtn\nadvance 1\ntap #MiniGame2\ntap #SwitchBtn\nadvance 1\n"
      << "expect-shown #MiniGame1View/Mask/mask/t/TimeMask\n"
      << "expect-shown #MiniGame1View/firstTeaching\n"
      << "advance 3.5\n"
      << "tap #MiniGame1View/Mask/mask/t/Bt\nadvance 0.5\n"
      << "expect-hidden #MiniGame1View/firstTeaching\n"
      << kThrows
      << "advance 28\n"
      << "expect-shown #MiniGamePopView/Bg/FialNode\n"  // no more than 30 points: short of the pass score
      << "expect-hidden #MiniGame1View\n"
      << "tap #MiniGamePopView/Bg/FialNode/btnBack\nadvance 1\n"
      << "expect-hidden #MiniGamePopView\n"
      << "expect-shown #memoryPart\n"
      << "mg23\n"
      // From the album's card: the cost, the short teaching, the game begins by itself.
      << "tap #MemoryItem2/btnStartMemory\nadvance 0.5\n"
      << "expect-hidden #MiniGame1View/Mask/mask\n"
      << "expect-shown #MiniGame1View/passTeaching\n"
      << "advance 1.5\n"
      << "expect-hidden #MiniGame1View/passTeaching\n"
      << kThrows
      << "tap #MiniGame1View/TopBar/btnPause\nadvance 1\n"
      << "expect-shown #MiniGamePauseView/Bg\n"
      << "advance 60\n"  // frozen: the game does not end while paused
      << "expect-shown #MiniGame1View\n"
      << "tap #btnContinue\nadvance 1\n"
      << "expect-hidden #MiniGamePauseView/Bg\n"
      << "advance 28\n"
      << "expect-shown #MiniGamePopView/Bg/FialNode\n"
      << "tap #MiniGamePopView/Bg/FialNode/btnBack\nadvance 1\n"
      << "mg23\nadvance 1\nquit\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    EXPECT_EQ(lines[0][0], -1);               // no grade in a new save
    EXPECT_EQ(lines[1][0], 0);                // the loss's grade B is recorded
    EXPECT_EQ(lines[1][2], lines[0][2]);      // the debug panel's play costs nothing
    EXPECT_EQ(lines[1][3], lines[0][3] + 1);  // the teaching seen
    EXPECT_EQ(lines[2][2], lines[1][2] - 20); // the card's recall cost, once
}

TEST_F(MiniGame23Script, TheRingsGameIsLostWhenTheLivesRunOutAndAQuitRecordsNothing) {
    // The shipped table starts with one ring a second, each closing within 0.9 to 1 s: each is
    // tapped about 0.87 s after it shows (near its inner size). The later rings are left to pass.
    const MiniGame2Data shipped;
    const auto& table = shipped.beatRefleshTimeList.front().beatTimeData;
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << "mg23\n"
      << "tap #SwitchBtn\nadvance 1\ntap #MiniGame3\ntap #SwitchBtn\nadvance 1\n"
      << "expect-shown #MiniGame2View/Mask/mask/t/TimeMask\n"
      << "advance 3.5\n"
      << "tap #MiniGame2View/Mask/mask/t/Bt\n";
    // Frames since the begin button's click (a tap takes two frames and clicks in its second).
    int elapsed = 1;
    for (int k = 0; k < 8; ++k) {
        int shown = static_cast<int>(std::ceil(table[static_cast<size_t>(k)].first * 60));
        s << "frames " << shown + 50 - elapsed << "\n"
          << "tap #MiniGame2View/beatRoot/Beat" << k + 1 << "\n"
          << "expect-hidden #MiniGame2View/beatRoot/Beat" << k + 1 << "\n";
        elapsed = shown + 52;
    }
    s << "mg23\n"
      << "advance 12\n"
      << "expect-shown #MiniGamePopView/Bg/FialNode\n"
      << "tap #MiniGamePopView/Bg/FialNode/btnBack\nadvance 1\n"
      << "expect-shown #memoryPart\n"
      << "mg23\n"
      << "tap #MemoryItem3/btnStartMemory\nadvance 2.5\n"
      << "tap #MiniGame2View/btnPause\nadvance 0.5\n"
      << "tap #btnQuit\nadvance 1\n"
      << "expect-hidden #MiniGame2View\n"
      << "expect-hidden #MiniGamePopView\n"
      << "expect-shown #memoryPart\n"
      << "mg23\nadvance 1\nquit\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 4u) << out;
    EXPECT_EQ(lines[0][1], -1);
    EXPECT_GE(lines[1][4], 8 * 30);            // eight rings tapped near their inner size
    EXPECT_EQ(lines[1][5], 0);                 // no life lost
    EXPECT_EQ(lines[2][1], 0);                 // five misses leave a B, recorded for the loss
    EXPECT_EQ(lines[3][1], 0);                 // the quit recorded nothing more
    EXPECT_EQ(lines[3][2], lines[2][2] - 20);  // the card's cost was taken
}

}  // namespace
