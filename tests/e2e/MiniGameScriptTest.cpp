// Game 1 in whole-game runs on a new save: the debug panel opens it (its first play: the teaching
// and the countdown, then the begin button), three quick right answers give the grade S, the
// result popup pays the S reward once and the album's card shows the grade; the card's start
// button then takes the recall cost and plays it again (the short teaching, no countdown). After
// a restart (from a game left paused) the time runs, the grade is kept and nothing is paid again.
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"
#include "memories/MemoryProxy.h"
#include "state/RoleProxy.h"

namespace {

class MiniGameScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
        // "mg" prints "mg MONEY GRADE RECALL FIRSTPLAYS".
        ScriptRunner::Register("mg", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            const UserData& d = PlayerPrefsManager::userData;
            out << "mg " << static_cast<long long>(d.money) << " " << MemoryProxy::GetGameMaxLevel(1) << " "
                << RoleProxy::GetAtt(AttType::RecallValue) << " " << d.miniGameFirstPlay.size() << "\n";
            return {};
        });
    }
    void TearDown() override {
        ScriptRunner::Unregister("mg");
        e2e::ScriptTest::TearDown();
    }
    static std::vector<std::vector<long long>> Lines(const std::string& out) {
        return e2e::TaggedNumbers(out, "mg", 4);
    }
};

// One stage: its intro and pop-in, then the right choice of whichever panel shows (panel 0 and 2:
// "Left", panel 1: "Right"); the door's end animation.
constexpr const char* kStage =
    "advance 1.8\n"
    "try tap #LevelRoot/Level0/Left\n"
    "try tap #LevelRoot/Level1/Right\n"
    "try tap #LevelRoot/Level2/Left\n"
    "advance 1.2\n";

TEST_F(MiniGameScript, GameOnePlayedByTapsIsGradedPaidOnceAndKeptAfterARestart) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << "mg\n"
      << "tap #SwitchBtn\nadvance 1\ntap #MiniGame1\ntap #SwitchBtn\nadvance 1\n"
      << "expect-shown #MiniGameView/Mask/mask/t/TimeMask\n"
      << "expect-shown #MiniGameView/Mask/mask/firstTeaching\n"
      << "advance 3.5\n"
      << "tap #MiniGameView/Mask/mask/t/Bt\n"
      << kStage << kStage << kStage << "advance 1.5\n"
      << "expect-shown #MiniGamePopView/Bg/WinNode\n"
      << "expect-hidden #MiniGameView\n"
      << "tap #MiniGamePopView/Bg/WinNode/btnGet\n"
      << "try tap #MiniGamePopView/Bg/WinNode/btnGet\nadvance 1\n"
      << "expect-hidden #MiniGamePopView\n"
      << "expect-shown #memoryPart\n"
      << "expect-shown #MemoryItem1/btnS/redS\n"
      << "mg\n"
      // Next and back: the strip then holds one card of game 1, made since it opened.
      << "tap #memoryPart/btnNext\nadvance 1\ntap #memoryPart/btnPrev\nadvance 1\n"
      << "expect-hidden #MemoryItem1/maskContent\n"
      // From the card: the cost, the short teaching, the game begins by itself.
      << "tap #MemoryItem1/btnStartMemory\nadvance 1\n"
      << "expect-hidden #MiniGameView/Mask/mask\n"
      << "advance 1\n"
      << kStage << kStage << kStage << "advance 1.5\n"
      << "expect-shown #MiniGamePopView/Bg/WinNode\n"
      << "tap #MiniGamePopView/Bg/WinNode/btnGet\nadvance 1\n"
      << "expect-hidden #MiniGamePopView\n"
      << "mg\n"
      // A third play left paused at the quit: the next run starts with the time running.
      << "tap #MemoryItem1/btnStartMemory\nadvance 2\n"
      << "tap #MiniGameView/btnPause\nadvance 1\n"
      << "expect-shown #MiniGamePauseView/Bg\nquit\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    EXPECT_EQ(lines[0][1], -1);                  // no grade in a new save
    EXPECT_EQ(lines[1][0], lines[0][0] + 300);   // grade S's reward, once
    EXPECT_EQ(lines[1][1], 2);
    EXPECT_EQ(lines[1][2], lines[0][2]);         // the debug panel's play costs nothing
    EXPECT_EQ(lines[1][3], 1);                   // the teaching seen
    EXPECT_EQ(lines[2][0], lines[1][0] + 300);   // the replay's own reward
    EXPECT_EQ(lines[2][2], lines[1][2] - 20);    // the card's recall cost, once

    std::ostringstream again;
    again << "advance 4\ntap #StartBtnObj\nadvance 2\nmg\n"
          << "tap #NBarBtn4\nadvance 1\n"
          << "expect-shown #MemoryItem1/btnS/redS\n"
          << "mg\n";
    std::string out2;
    code = RunCapturing(again.str(), Url(), err, out2);
    ASSERT_EQ(code, 0) << err << out2;
    auto after = Lines(out2);
    ASSERT_EQ(after.size(), 2u) << out2;
    EXPECT_EQ(after[0][1], 2);
    EXPECT_EQ(after[1][0], lines[2][0]);  // nothing paid again
    EXPECT_EQ(after[1][3], 1);
}

}  // namespace
