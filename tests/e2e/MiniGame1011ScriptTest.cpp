// Games 10 (tricks) and 11 (fish) played in whole-game runs to S, A and B, on a new save with the
// debug panel off: the event's option opens the first play, then the album card plays the game
// again. Both always end in a win, which pays its grade's reward once however often get is tapped.
//
// "tricks D1 .. D5" plays the five stages as a player who reads the stage's trick off the screen
// and, Dn seconds into stage n's input, enters its moves on the three buttons ("-": lets the time
// run out; ".": a stage an earlier command played). "fish K .." puts fish of the kinds K (1 black 10, 2 red
// 20, 3 cyan 30) in the pot in turn: a press on a fish of that kind, the finger following it while the hand
// reaches down, then a drag to the pot and the release; a fish of another kind caught on the way is let go in
// the pond.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "ReplayGrades.h"
#include "ScriptCommands.h"
#include "engine/input/Input.h"
#include "minigames/MiniGame10View.h"
#include "minigames/MiniGame9View.h"
#include "ui/frame/ViewManager.h"

namespace {

MiniGame9Logic* Tricks() {
    auto* v = dynamic_cast<MiniGame9View*>(ViewManager::GetView(ViewType::MiniGame9View));
    return v ? v->logic() : nullptr;
}
MiniGame10Logic* Fish() {
    auto* v = dynamic_cast<MiniGame10View*>(ViewManager::GetView(ViewType::MiniGame10View));
    return v ? v->logic() : nullptr;
}

class TricksAndFishCommands {
public:
    TricksAndFishCommands() {
        ScriptRunner::Register(
            "tricks", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
                for (size_t stage = 0; stage < a.words.size(); ++stage)
                    if (std::string e = Stage(d, static_cast<int>(stage), a.words[stage]); !e.empty())
                        return e;
                return {};
            });
        ScriptRunner::Register(
            "fish", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
                for (const std::string& k : a.words) {
                    int presses = 0;
                    std::string e = PotOne(d, std::stoi(k), presses);
                    out << "fish " << k << " after " << presses << " presses\n";
                    if (!e.empty()) return e;
                }
                return {};
            });
    }
    ~TricksAndFishCommands() {
        for (const char* c : {"tricks", "fish"}) ScriptRunner::Unregister(c);
    }
    TricksAndFishCommands(const TricksAndFishCommands&) = delete;
    TricksAndFishCommands& operator=(const TricksAndFishCommands&) = delete;

private:
    static std::string Stage(engine::Driver& d, int stage, const std::string& delay) {
        static const char* const kButtons[3] = {"#MiniGame9View/btnJump", "#MiniGame9View/btnPower",
                                                "#MiniGame9View/btnSkill"};
        if (delay == ".") return {};
        auto inputOpen = [stage] {
            MiniGame9Logic* g = Tricks();
            return g && g->curLevel == stage && g->gameState == MiniGame9Logic::GameState::GAMING;
        };
        for (int frame = 0; !inputOpen(); ++frame) {
            if (!Tricks() || frame > 60 * 20)
                return "stage " + std::to_string(stage + 1) + "'s input never opened";
            d.Step();
        }
        if (delay == "-") {
            while (inputOpen()) d.Step();
            return {};
        }
        d.Advance(std::stod(delay));
        MiniGame9Logic* g = Tricks();
        if (!inputOpen()) return "stage " + std::to_string(stage + 1) + " ended before its moves";
        for (MiniGame9Data::BtType b : g->Data().skillBtType[static_cast<size_t>(g->targetIndex)])
            d.Tap(kButtons[static_cast<int>(b)]);
        return inputOpen() ? "stage " + std::to_string(stage + 1) + " did not take its moves" : "";
    }

    static std::string FishNode(int id) { return "#MiniGame10View/stage/Fish" + std::to_string(id); }

    // A swimming fish of `kind` in the press zone, away from the other swimming fish where one is.
    static const MiniGame10Logic::Fish* Pick(MiniGame10Logic& g, int kind) {
        const MiniGame10Logic::Fish* best = nullptr;
        float bestGap = -1;
        for (const auto& f : g.fishes) {
            if (static_cast<int>(f.type) != kind || f.state != MiniGame10Logic::FishState::NORMAL ||
                !g.InPressZone(f.pos))
                continue;
            float gap = 1e9f;
            for (const auto& o : g.fishes)
                if (o.id != f.id && o.state == MiniGame10Logic::FishState::NORMAL)
                    gap = std::min(gap, std::hypot(o.pos.x - f.pos.x, o.pos.y - f.pos.y));
            if (gap > bestGap) best = &f, bestGap = gap;
        }
        return best;
    }

    static std::string PotOne(engine::Driver& d, int kind, int& presses) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            MiniGame10Logic* g = Fish();
            if (!g) return "the fish game is not open";
            if (g->ended) return "the fish game ended";
            const MiniGame10Logic::Fish* f = g->gameState == MiniGame10Logic::GameState::GAMING &&
                                                     g->handState == MiniGame10Logic::HandState::IDLE
                                                 ? Pick(*g, kind)
                                                 : nullptr;
            engine::Node* n = f ? engine::Driver::Find(FishNode(f->id)) : nullptr;
            if (!n) {
                d.Step(6);
                continue;
            }
            int id = f->id;
            int before = g->score;
            ++presses;
            engine::Vec2 at = *engine::Driver::Centre(*n);
            engine::Input::InjectPointerDown(0, at);
            d.Step();
            // The finger follows the fish while the hand reaches down.
            for (int i = 0; i < 60 && Fish() && Fish()->handState == MiniGame10Logic::HandState::GO; ++i) {
                if (engine::Node* fn = engine::Driver::Find(FishNode(id))) at = *engine::Driver::Centre(*fn);
                engine::Input::InjectPointerMove(0, at);
                d.Step();
            }
            g = Fish();
            if (!g) return "the fish game is not open";
            bool held = false, right = false;
            for (const auto& h : g->fishes)
                if (h.state == MiniGame10Logic::FishState::GET)
                    held = true, right = static_cast<int>(h.type) == kind;
            // To the pot, or else to an empty spot below the pond: the hand is let go where no fish
            // swims, so the next press's touch is the fish under it.
            engine::Vec2 pot = *engine::Driver::Centre(*engine::Driver::Find("#MiniGame10View/pot"));
            engine::Vec2 to = held && right ? pot : engine::Vec2{pot.x + 310, pot.y + 64};
            for (int i = 1; i <= 10; ++i) {
                float t = static_cast<float>(i) / 10;
                engine::Input::InjectPointerMove(0, {at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
                d.Step();
            }
            d.Step(3);
            engine::Input::InjectPointerUp(0, to);
            d.Step();
            if (!Fish() || Fish()->score > before) return {};  // potted (the last one ends the game)
            d.Step();
        }
        return "no fish of kind " + std::to_string(kind) + " was potted";
    }
};

class TricksAndFish : public e2e::ScriptTest {
protected:
    e2e::GameCommands game;
    e2e::GradeCommands grades;
    TricksAndFishCommands commands;
};

std::string Shot(const char* name) {
    const char* dir = std::getenv("HM_SHOT_DIR");
    return dir ? std::string("screenshot ") + dir + "/" + name + "\n" : "";
}

// The money each play paid, and its grade newly recorded.
void ExpectPaidOnce(const std::vector<std::vector<long long>>& r, long long unit) {
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ((std::vector<long long>{r[0][2], r[0][3], r[0][4]}), (std::vector<long long>{0, 0, 0}));
    EXPECT_EQ(r[1][2], 1) << "B";
    EXPECT_EQ(r[1][1] - r[0][1], unit) << "B's reward, once";
    EXPECT_EQ(r[2][3], 1) << "A";
    EXPECT_EQ(r[2][4], 0);
    EXPECT_EQ(r[2][1] - r[1][1], 2 * unit) << "A's reward, once";
    EXPECT_EQ(r[3][4], 1) << "S";
    EXPECT_EQ(r[3][1] - r[2][1], 3 * unit) << "S's reward, once";
}

TEST_F(TricksAndFish, TheTricksArePlayedFromTheirCardToBAAndSEachPaidOnce) {
    std::ostringstream s;
    s << "seed 7\n"
      << e2e::kFirstRunStart << "roll 0\n"
      << e2e::AnsweredThen(e2e::kJobOne, 1) << "tap #Option3\nadvance 1\npaid 10\n"
      << e2e::AfterBegin("MiniGame9View") << "tricks 0 - 0 0 4.5\n"  // a time-out (X) and a late stage: B
      << e2e::Settle(10, "MiniGame9View")
      << e2e::FromCard(10, "MiniGame9View", "tricks 3 3 3 3 3\n")  // 1.9 to 2.9 s left: A
      << e2e::FromCard(10, "MiniGame9View", "tricks 0 0\n" + Shot("game10.png") + "tricks . . 0 0 0\n");
    std::string err, out;
    ASSERT_EQ(RunCapturing(s.str(), Url(), err, out), 0) << e2e::Tail(err) << out;
    ExpectPaidOnce(e2e::Paid(out), 1000);
}

TEST_F(TricksAndFish, TheFishArePlayedFromTheirCardToBAAndSEachPaidOnce) {
    std::ostringstream s;
    s << "seed 7\n"
      << e2e::kFirstRunStart << "roll 0\nbubbles 11 900\nadvance 1\npaid 11\n"
      << e2e::AfterBegin("MiniGame10View") << "fish 1 1\n"  // 20 at time-up: B
      << e2e::Settle(11, "MiniGame10View")
      << e2e::FromCard(11, "MiniGame10View", "fish 3 2 1\n")  // 60 at time-up: A
      << e2e::FromCard(11, "MiniGame10View",
                       "fish 3 2\n" + Shot("game11.png") + "fish 2 1 1 1\n");  // every fish: S
    std::string err, out;
    ASSERT_EQ(RunCapturing(s.str(), Url(), err, out), 0) << e2e::Tail(err) << out;
    ExpectPaidOnce(e2e::Paid(out), 1100);
}

}  // namespace
