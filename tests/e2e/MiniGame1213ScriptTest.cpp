// Games 12 (peek) and 13 (fruits) played in whole-game runs on a new save with the debug panel
// off: the characters' bubbles bring the event whose option opens the first play, then the album
// card plays the game again. A win pays its grade's reward once however often get is tapped; a
// loss records its grade and pays nothing.
//
// Peek: "hold #pressCtr -120 S" peeks for S seconds (the drag reaches the limit); the watcher
// checks 2.5 s into a peek. Fruits: "fruits SCORE X.." drops the waiting fruits, each dragged to the
// next of the x offsets from the plate's middle (in turn) and let go, until the price on the stack
// is at least SCORE (the settled price: what is left standing). The game's own random source is
// seeded at its start from the engine's, fixed by "seed", so the same drops stack the same way.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ReplayGrades.h"
#include "ScriptCommands.h"
#include "engine/input/Input.h"
#include "minigames/MiniGame12View.h"
#include "ui/frame/ViewManager.h"

namespace {

FruitsGameLogic* Fruits() {
    auto* v = dynamic_cast<MiniGame12View*>(ViewManager::GetView(ViewType::MiniGame12View));
    return v ? v->logic() : nullptr;
}

class FruitsCommands {
public:
    FruitsCommands() {
        ScriptRunner::Register(
            "fruits", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
                if (a.words.size() < 2) return "needs a score and x offsets";
                std::vector<float> xs;
                for (size_t i = 1; i < a.words.size(); ++i) xs.push_back(std::stof(a.words[i]));
                return Drop(d, std::stoi(a.words[0]), xs, out);
            });
    }
    ~FruitsCommands() { ScriptRunner::Unregister("fruits"); }
    FruitsCommands(const FruitsCommands&) = delete;
    FruitsCommands& operator=(const FruitsCommands&) = delete;

private:
    // The screen point the drags start from: the stage's middle, far above the drop line.
    static constexpr engine::Vec2 kFinger{360, 640};

    static bool Waiting(FruitsGameLogic& g) {
        const FruitsGameLogic::Fruit* c = g.Current();
        return g.isOpenEnd && !g.gameEnd && c && g.IsWaiting(*c);
    }

    static std::string Drop(engine::Driver& d, int score, const std::vector<float>& xs, std::ostream& out) {
        for (size_t n = 0;; ++n) {
            FruitsGameLogic* g = Fruits();
            for (int frame = 0; g && !g->gameEnd && !Waiting(*g); ++frame, g = Fruits()) {
                if (frame > 60 * 20) return "no fruit waited";
                d.Step();
            }
            if (!g) return "the fruits game is not open";
            out << "fruits " << g->curScore << " after " << n << " drops\n";
            if (g->gameEnd || g->curScore >= score) return {};
            float dx =
                (g->Data().platePosition.x + xs[n % xs.size()] - g->PositionOf(*g->Current()).x) / 0.9f;
            engine::Input::InjectPointerDown(0, kFinger);
            d.Step();
            for (int i = 1; i <= 6; ++i) {
                engine::Input::InjectPointerMove(0, {kFinger.x + dx * static_cast<float>(i) / 6, kFinger.y});
                d.Step();
            }
            engine::Input::InjectPointerUp(0, {kFinger.x + dx, kFinger.y});
            d.Step();
        }
    }
};

class PeekAndFruits : public e2e::ScriptTest {
protected:
    e2e::GameCommands game;
    e2e::GradeCommands grades;
    FruitsCommands commands;
};

std::string Shot(const char* name) {
    const char* dir = std::getenv("HM_SHOT_DIR");
    return dir ? std::string("screenshot ") + dir + "/" + name + "\n" : "";
}

// Three peeks of two whole seconds each pass 4: the total is 5 and part two opens.
const std::string kPeeks =
    "hold #pressCtr -120 2.2\nadvance 1\nhold #pressCtr -120 2.2\nadvance 1\nhold #pressCtr -120 2.2\n"
    "until #MiniGame11View/part2/btnA 5\n";

TEST_F(PeekAndFruits, ThePeekIsLostWhenCaughtOrAnsweredWrongAndWonAtSPaidOnce) {
    std::ostringstream s;
    s << "seed 7\n"
      << e2e::kFirstRunStart << "roll 0\nbubbles 12 900\nadvance 1\npaid 12\n"
      << "advance 3.5\nhold #pressCtr -120 3\n"  // still peeking at the check: caught
      << e2e::Settle(12, "MiniGame11View")
      << e2e::FromCard(12, "MiniGame11View",
                       "advance 1.5\n" + kPeeks + Shot("game12.png") +
                           "tap #MiniGame11View/part2/btnA\n")  // a win: 5 s, S
      << e2e::FromCard(12, "MiniGame11View", "advance 1.5\n" + kPeeks + "tap #MiniGame11View/part2/btnB\n");
    std::string err, out;
    ASSERT_EQ(RunCapturing(s.str(), Url(), err, out), 0) << e2e::Tail(err) << out;
    auto r = e2e::Paid(out);
    ASSERT_EQ(r.size(), 4u) << out;
    EXPECT_EQ((std::vector<long long>{r[0][2], r[0][3], r[0][4]}), (std::vector<long long>{0, 0, 0}));
    EXPECT_EQ((std::vector<long long>{r[1][2], r[1][3], r[1][4]}), (std::vector<long long>{1, 0, 0}))
        << "the catch: B";
    EXPECT_EQ(r[1][1], r[0][1]) << "a loss pays nothing";
    EXPECT_EQ(r[2][4], 1) << "S";
    EXPECT_EQ(r[2][1] - r[1][1], 3600) << "S's reward, once";
    EXPECT_EQ(r[3][1], r[2][1]) << "a wrong answer is a catch and pays nothing";
}

// The card's plays start from one seed, so their fruits come in one order: stopped at 21 (B), 28
// (A) and 40 (S) on the way up of the same pile.
TEST_F(PeekAndFruits, TheFruitsAreStackedToBAAndSEachPaidOnceAndLostBelowThePassPrice) {
    const std::string drops = " 0 130 -130\n";
    std::ostringstream s;
    s << "seed 7\n"
      << e2e::kFirstRunStart << "roll 0\nbubbles 13 900\nadvance 1\npaid 13\n"
      << e2e::AfterBegin("MiniGame12View") << "fruits 1 0\n"  // the watermelon alone, 8: a loss
      << e2e::Settle(13, "MiniGame12View") << "seed 1\n"
      << e2e::FromCard(13, "MiniGame12View", "fruits 20" + drops) << "seed 1\n"
      << e2e::FromCard(13, "MiniGame12View", "fruits 28" + drops) << "seed 1\n"
      << e2e::FromCard(13, "MiniGame12View", "fruits 28" + drops + Shot("game13.png") + "fruits 38" + drops);
    std::string err, out;
    ASSERT_EQ(RunCapturing(s.str(), Url(), err, out), 0) << e2e::Tail(err) << out;
    auto r = e2e::Paid(out);
    ASSERT_EQ(r.size(), 5u) << out;
    EXPECT_EQ((std::vector<long long>{r[0][2], r[0][3], r[0][4]}), (std::vector<long long>{0, 0, 0}));
    EXPECT_EQ((std::vector<long long>{r[1][2], r[1][3], r[1][4]}), (std::vector<long long>{1, 0, 0}))
        << "a loss: B";
    EXPECT_EQ(r[1][1], r[0][1]) << "a loss pays nothing";
    EXPECT_EQ(r[2][1] - r[1][1], 1300) << "B's reward, once" << out;
    EXPECT_EQ(r[3][3], 1) << "A";
    EXPECT_EQ(r[3][4], 0);
    EXPECT_EQ(r[3][1] - r[2][1], 2600) << "A's reward, once";
    EXPECT_EQ(r[4][4], 1) << "S";
    EXPECT_EQ(r[4][1] - r[3][1], 3900) << "S's reward, once";
}

}  // namespace
