// Games 8 (birds) and 9 (lantern) played in whole-game runs to every grade they give, on a new save
// with the debug panel off: the event's option opens the first play, then the album card plays the
// game again. A win pays its grade's reward once however often get is tapped; a loss records its
// grade and pays nothing. Both games grade a win S with the shipped tuning (a win passes every bird,
// or reaches the top), so A and B come with losses.
//
// "hover SECONDS" plays the birds (with the start tap when it waits for one) as a player who keeps the
// character just under the ceiling, above the band the birds fly in: a tap whenever it falls below the hover
// line. "lantern HEIGHT [SECONDS]" starts the lantern and steers it back towards its start with the arrows
// until it is HEIGHT metres up, then steers it off to the left (for SECONDS at most, else until the end).
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "ReplayGrades.h"
#include "ScriptCommands.h"
#include "minigames/MiniGame7View.h"
#include "minigames/MiniGame8View.h"
#include "minigames/MiniGameFrame.h"
#include "ui/frame/ViewManager.h"

namespace {

template <class View>
View* Window(ViewType t) {
    return dynamic_cast<View*>(ViewManager::GetView(t));
}

class BirdsAndLanternCommands {
public:
    BirdsAndLanternCommands() {
        ScriptRunner::Register(
            "hover", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
                if (a.words.size() != 1) return "needs seconds";
                return Hover(d, std::stod(a.words[0]));
            });
        ScriptRunner::Register(
            "lantern", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
                if (a.words.empty() || a.words.size() > 2) return "needs a height and maybe seconds";
                return Lantern(d, std::stof(a.words[0]), a.words.size() == 2 ? std::stod(a.words[1]) : 60);
            });
    }
    ~BirdsAndLanternCommands() {
        for (const char* c : {"hover", "lantern"}) ScriptRunner::Unregister(c);
    }
    BirdsAndLanternCommands(const BirdsAndLanternCommands&) = delete;
    BirdsAndLanternCommands& operator=(const BirdsAndLanternCommands&) = delete;

private:
    // Above the spawn band's top bird by the two radii, under the ceiling.
    static constexpr float kHoverLine = 1236;

    static std::string Hover(engine::Driver& d, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            auto* v = Window<MiniGame7View>(ViewType::MiniGame7View);
            MiniGame7Logic* game = v ? v->logic() : nullptr;
            if (!game) return "the birds game is not open";
            if (game->ended) return {};
            bool ready = game->gameState == MiniGame7Logic::GameState::READY && v->frame && v->frame->begun();
            bool falling = game->gameState == MiniGame7Logic::GameState::GAMING && game->isDrop;
            if (ready || (falling && game->pos.y < kHoverLine)) {  // the start tap, or a jump
                d.Tap("#MiniGame7View");
                ++frame;
            } else {
                d.Step();
            }
        }
        return {};
    }

    static std::string Lantern(engine::Driver& d, float height, double seconds) {
        int wait = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            auto* v = Window<MiniGame8View>(ViewType::MiniGame8View);
            MiniGame8Logic* g = v ? v->logic() : nullptr;
            if (!g) return "the lantern game is not open";
            if (g->ended) return {};
            bool ready = g->gameState == MiniGame8Logic::GameState::READY;
            bool playing = g->gameState == MiniGame8Logic::GameState::GAMING;
            float off = g->amu.x - g->playerInitX;
            if (ready && wait <= 0) {  // the start tap (later ones do nothing while it starts)
                d.Tap("#MiniGame8View");
                wait = 30;
                ++frame;
            } else if (playing && wait <= 0 && (g->hight >= height || std::abs(off) > 50)) {
                // One press a nudge: each moves the lantern over 0.1 s.
                d.Tap(g->hight >= height || off > 0 ? "#MiniGame8View/btnLeft" : "#MiniGame8View/btnRight");
                wait = 6;
                ++frame;
            } else {
                d.Step();
            }
            --wait;
        }
        return {};
    }
};

class BirdsAndLantern : public e2e::ScriptTest {
protected:
    e2e::GameCommands game;
    e2e::GradeCommands grades;
    BirdsAndLanternCommands commands;
};

// Runs `script` and returns its "paid" lines (at least `lines` of them).
#define RUN_PAID(script, lines)                                                   \
    std::string err, out;                                                         \
    ASSERT_EQ(RunCapturing(script, Url(), err, out), 0) << e2e::Tail(err) << out; \
    auto r = e2e::Paid(out);                                                      \
    ASSERT_EQ(r.size(), static_cast<size_t>(lines)) << out

TEST_F(BirdsAndLantern, TheBirdsGiveBAndAOnLossesUnpaidAndSOnAWinPaidOnce) {
    const std::string shot = std::getenv("HM_SHOT_DIR")
                                 ? std::string("screenshot ") + std::getenv("HM_SHOT_DIR") + "/game8.png\n"
                                 : "";
    std::ostringstream s;
    s << "seed 7\n"
      << e2e::kFirstRunStart << "roll 0\n"
      << e2e::AnsweredThen(e2e::kCourseOne, 0) << "tap #Option3\nadvance 1\npaid 8\n"
      << e2e::AfterBegin("MiniGame7View") << "tap #MiniGame7View\n"  // one tap, then the fall: B
      << e2e::Settle(8, "MiniGame7View")
      << e2e::FromCard(8, "MiniGame7View", "hover 14\n")  // about 7 birds, then the fall: A
      << e2e::FromCard(8, "MiniGame7View", "hover 12\n" + shot + "hover 20\n");  // every bird passed: S
    RUN_PAID(s.str(), 4);
    EXPECT_EQ((std::vector<long long>{r[0][2], r[0][3], r[0][4]}), (std::vector<long long>{0, 0, 0}));
    EXPECT_EQ((std::vector<long long>{r[1][2], r[1][3], r[1][4]}), (std::vector<long long>{1, 0, 0})) << "B";
    EXPECT_EQ(r[1][1], r[0][1]) << "a loss pays nothing";
    EXPECT_EQ(r[2][3], 1) << "A";
    EXPECT_EQ(r[2][4], 0);
    EXPECT_EQ(r[2][1], r[1][1]) << "a loss pays nothing";
    EXPECT_EQ(r[3][4], 1) << "S";
    EXPECT_EQ(r[3][1] - r[2][1], 2400) << "S's reward, once";
}

TEST_F(BirdsAndLantern, TheLanternGivesBAndAOnLossesUnpaidAndSAtTheTopPaidOnce) {
    const std::string shot = std::getenv("HM_SHOT_DIR")
                                 ? std::string("screenshot ") + std::getenv("HM_SHOT_DIR") + "/game9.png\n"
                                 : "";
    std::ostringstream s;
    s << "seed 7\n"
      << e2e::kFirstRunStart << "roll 0\n"
      << e2e::kJobOne << e2e::kToOptions << "tap #Option3\nadvance 1\npaid 9\n"
      << e2e::AfterBegin("MiniGame8View") << "lantern 0\n"  // off at once: B
      << e2e::Settle(9, "MiniGame8View")
      << e2e::FromCard(9, "MiniGame8View", "lantern 190\n")                               // off past 150 m: A
      << e2e::FromCard(9, "MiniGame8View", "lantern 400 12\n" + shot + "lantern 400\n");  // the top: S
    RUN_PAID(s.str(), 4);
    EXPECT_EQ((std::vector<long long>{r[0][2], r[0][3], r[0][4]}), (std::vector<long long>{0, 0, 0}));
    EXPECT_EQ((std::vector<long long>{r[1][2], r[1][3], r[1][4]}), (std::vector<long long>{1, 0, 0})) << "B";
    EXPECT_EQ(r[1][1], r[0][1]) << "a loss pays nothing";
    EXPECT_EQ(r[2][3], 1) << "A";
    EXPECT_EQ(r[2][4], 0);
    EXPECT_EQ(r[2][1], r[1][1]) << "a loss pays nothing";
    EXPECT_EQ(r[3][4], 1) << "S";
    EXPECT_EQ(r[3][1] - r[2][1], 2700) << "S's reward, once";
}

}  // namespace
