// Games 6 (cats) and 7 (power) in whole-game runs on a new save with the debug panel off: the
// courses' events unlock each through its option and open its first play (teaching, countdown,
// begin button); then the album card plays it again and again. Each result popup records its
// grade and pays its grade's reward once; game 6 is played to B, A, S and a loss, game 7 to B, A
// and S. "until-shown TARGET SECONDS [TAP]" waits (tapping TAP when shown) for TARGET; "cats N" plays as a player who taps the first N cats that show (never a decoy); "presses
// A..." presses the power button as the arrow, swinging up, passes each angle in turn.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "core/save/PlayerPrefsManager.h"
#include "memories/MemoryProxy.h"
#include "minigames/MiniGame5View.h"
#include "minigames/MiniGame6View.h"
#include "ui/frame/ViewManager.h"

namespace {

class CatsAndPowerCommands {
public:
    CatsAndPowerCommands() {
        // "mg67 G" prints "mg67 G MONEY B A S" (the grades recorded, 1 or 0).
        ScriptRunner::Register("mg67", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            if (a.words.size() != 1) return "needs a game id";
            int g = std::stoi(a.words[0]);
            out << "mg67 " << g << " " << static_cast<long long>(PlayerPrefsManager::userData.money);
            for (int lv = 0; lv < 3; ++lv) out << " " << MemoryProxy::GetGameScoreLevelUnlockState(g, lv);
            out << "\n";
            return {};
        });
        ScriptRunner::Register("cats", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            if (a.words.size() != 1) return "needs a number of cats";
            return Cats(d, std::stoi(a.words[0]), out);
        });
        ScriptRunner::Register("until-shown", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() < 2 || a.words.size() > 3) return "needs a target, seconds and maybe a tap target";
            for (double t = 0; t <= std::stod(a.words[1]); t += 0.5) {
                if (engine::Driver::Shown(a.words[0])) return {};
                if (a.words.size() == 3 && engine::Driver::Shown(a.words[2])) d.Tap(a.words[2]);
                d.Advance(0.5);
            }
            return a.words[0] + " not shown within " + a.words[1] + " s";
        });
        ScriptRunner::Register("presses", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            for (const std::string& w : a.words)
                if (std::string e = PressAt(d, std::stof(w)); !e.empty()) return e;
            return {};
        });
    }
    ~CatsAndPowerCommands() {
        for (const char* c : {"mg67", "cats", "until-shown", "presses"}) ScriptRunner::Unregister(c);
    }
    CatsAndPowerCommands(const CatsAndPowerCommands&) = delete;
    CatsAndPowerCommands& operator=(const CatsAndPowerCommands&) = delete;

private:
    static MiniGame5Logic* CatsGame() {
        auto* v = dynamic_cast<MiniGame5View*>(ViewManager::GetView(ViewType::MiniGame5View));
        return v ? v->logic() : nullptr;
    }
    static MiniGame6Logic* PowerGame() {
        auto* v = dynamic_cast<MiniGame6View*>(ViewManager::GetView(ViewType::MiniGame6View));
        return v ? v->logic() : nullptr;
    }
    // Until `want` cats are caught or the play ends: each frame, a tap on every box showing a cat.
    static std::string Cats(engine::Driver& d, int want, std::ostream& out) {
        int caught = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            MiniGame5Logic* game = CatsGame();
            if (!game) return "the cats game is not open";
            if (game->ended || caught >= want) break;
            for (const auto& b : game->boxes) {
                if (caught >= want || !b.inCatchTime || b.catId >= 4) continue;
                // A box that has just opened takes taps from the next frame on, when it shows.
                d.Tap("#MiniGame5View/Boxes/Box" + std::to_string(b.index));
                if (!b.inCatchTime) ++caught;
            }
            d.Advance(1.0 / 60);
        }
        out << "cats " << caught << "\n";
        return caught == want ? "" : "only " + std::to_string(caught) + " cats showed";
    }
    // Presses once the arrow, swinging up in play, has reached `angle`.
    static std::string PressAt(engine::Driver& d, float angle) {
        for (int frame = 0; frame < 60 * 10; ++frame) {
            MiniGame6Logic* game = PowerGame();
            if (!game) return "the power game is not open";
            bool playing = game->gameState == MiniGame6Logic::GameState::GAMING;
            if (playing && game->dir > 0 && game->curAngle >= angle) {
                return d.Tap("#MiniGame6View/btnPower") ? "" : "the power button could not be tapped";
            }
            d.Advance(1.0 / 240, 1.0 / 240);
        }
        return "the arrow never reached " + std::to_string(angle);
    }
};

class CatsAndPower : public e2e::ScriptTest {
protected:
    // One play from the album card's start button to its result's reward (or the loss's back).
    static std::string FromCard(int g, const std::string& view, const std::string& play) {
        return "tap #MemoryItem" + std::to_string(g) + "/btnStartMemory\nadvance 2\n" + play +
               "until-shown #MiniGamePopView/Bg 40\n"
               "try tap #MiniGamePopView/Bg/WinNode/btnGet\n"
               "try tap #MiniGamePopView/Bg/WinNode/btnGet\n"
               "try tap #MiniGamePopView/Bg/FialNode/btnBack\n"
               "advance 1.5\nexpect-hidden #" + view + "\nmg67 " + std::to_string(g) + "\n";
    }
    e2e::GameCommands game;
    CatsAndPowerCommands commands;
};

// Course 1 (or 2) run to its end, its reward taken, the page's first listed event played to its
// options.
std::string Course(int item, int seconds) {
    return "tap #NBarBtn0\nadvance 0.5\ntap #UpgradeItem" + std::to_string(item) + "/Open/toWorkBT\nadvance " +
           std::to_string(seconds) + "\ntap #GotBtn\nadvance 1\ntap #UpgradeView/EventBtn\nadvance 1\n"
           "tap #cell0/OkBt\nuntil-shown #Option0 30 #ContinueBt\n";
}
// The course's event answered with its reward, the list closed, the course run again and its
// second event's game option taken: the game's first play begins.
std::string Unlock(int item, int seconds) {
    return Course(item, seconds) + "tap #Option0\nadvance 1\ntap #GotBtn\nadvance 2\n"
           "tap #RandomEventListView/Bg/btnClose\nadvance 0.5\n" + Course(item, seconds) +
           "tap #Option2\nadvance 4.5\n";
}

std::vector<std::vector<long long>> Results(const std::string& out) { return e2e::TaggedNumbers(out, "mg67", 5); }

TEST_F(CatsAndPower, TheCatsGameIsUnlockedInPlayAndPlayedFromItsCardToEachGradeAndALoss) {
    std::string shot = std::getenv("HM_SHOT_DIR") ? std::string("screenshot ") + std::getenv("HM_SHOT_DIR") + "/game6.png\n" : "";
    std::ostringstream s;
    s << e2e::kFirstRunStart << "roll 0\nmg67 6\n" << Unlock(0, 32)
      << "expect-shown #MiniGame5View/Mask/mask\n"
      << "tap #MiniGame5View/Mask/mask/t/Bt\n"
      << "cats 6\n"  // 10 + 10 + 4 x 20 = 100: B, a win
      << "until-shown #MiniGamePopView/Bg 40\ntap #MiniGamePopView/Bg/WinNode/btnGet\n"
      << "try tap #MiniGamePopView/Bg/WinNode/btnGet\nadvance 1.5\nmg67 6\n"
      << FromCard(6, "MiniGame5View", "cats 8\n")                // 140: A
      << FromCard(6, "MiniGame5View", "cats 3\n" + shot + "cats 11\n")  // 14 in a row, 260: S
      << FromCard(6, "MiniGame5View", "");                       // nothing caught: a loss
    std::string err, out;
    ASSERT_EQ(RunCapturing(s.str(), Url(), err, out), 0) << err.substr(err.size() > 1500 ? err.size() - 1500 : 0) << out;
    auto r = Results(out);
    ASSERT_EQ(r.size(), 5u) << out;
    EXPECT_EQ((std::vector<long long>{r[0][2], r[0][3], r[0][4]}), (std::vector<long long>{0, 0, 0}));
    EXPECT_EQ(r[1][1] - r[0][1] >= 600, true) << "B's reward, once";
    EXPECT_EQ(r[1][2], 1);
    EXPECT_EQ(r[2][1] - r[1][1], 1200) << "A's reward, once";
    EXPECT_EQ(r[2][3], 1);
    EXPECT_EQ(r[3][1] - r[2][1], 1800) << "S's reward, once";
    EXPECT_EQ(r[3][4], 1);
    EXPECT_EQ(r[4][1], r[3][1]) << "a loss pays nothing";
}

TEST_F(CatsAndPower, ThePowerGameIsUnlockedInPlayAndPlayedFromItsCardToEachGrade) {
    std::string shot = std::getenv("HM_SHOT_DIR") ? std::string("screenshot ") + std::getenv("HM_SHOT_DIR") + "/game7.png\n" : "";
    // Shipped: target 30, B +0, A +10, S +20; 65 degrees gives 10 power, 90 gives 20.
    const std::string b = "presses 65 65 65 65 65 65 65 65 65\n";
    const std::string a = "presses 90 65 65 90 65 65 90 65 65\n";
    std::ostringstream s;
    s << e2e::kFirstRunStart << "roll 0\nmg67 7\n" << Unlock(1, 122)
      << "expect-shown #MiniGame6View/Mask/mask\n"
      << "tap #MiniGame6View/Mask/mask/t/Bt\n" << b
      << "until-shown #MiniGamePopView/Bg 40\ntap #MiniGamePopView/Bg/WinNode/btnGet\n"
      << "try tap #MiniGamePopView/Bg/WinNode/btnGet\nadvance 1.5\nmg67 7\n"
      << FromCard(7, "MiniGame6View", a)
      << FromCard(7, "MiniGame6View", "presses 90 90\n" + shot + "presses 65 90 90 65 90 90 90\n");
    std::string err, out;
    ASSERT_EQ(RunCapturing(s.str(), Url(), err, out), 0) << err.substr(err.size() > 1500 ? err.size() - 1500 : 0) << out;
    auto r = Results(out);
    ASSERT_EQ(r.size(), 4u) << out;
    EXPECT_EQ(r[1][1] - r[0][1] >= 700, true) << "B's reward, once";
    EXPECT_EQ(r[1][2], 1);
    EXPECT_EQ(r[2][1] - r[1][1], 1400) << "A's reward, once";
    EXPECT_EQ(r[2][3], 1);
    EXPECT_EQ(r[3][1] - r[2][1], 2100) << "S's reward, once";
    EXPECT_EQ(r[3][4], 1);
}

}  // namespace
