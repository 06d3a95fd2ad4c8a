// The tricks game's rules (game 10): the weighted draw, the countdown numbers, a wrong move clearing
// the input, presses outside the input ignored, the stage grade at its lines, a time-out as X and
// the game going on, the warning rings, the coloured info text, the final grade and one end.

#include <gtest/gtest.h>

#include "minigames/MiniGame9Logic.h"

namespace {

using B = MiniGame9Data::BtType;
using GS = MiniGame9Logic::GameState;

// By default only trick 0 has any weight, so the draw is certain and the tests can name its moves.
// Each stage gives 6 s of input and has grade lines at 1.5, 4 and 6 s left.
MiniGame9Data Tuning(int stages = 2, std::vector<int> weights = {1, 0, 0, 0, 0}) {
    MiniGame9Data d;
    d.waitTime = 3;
    d.resultClipSeconds = 1;
    d.levelData.assign(static_cast<size_t>(stages), {weights, 6, {1.5f, 4, 6}});
    return d;
}

// The callbacks capture this, so a Game must stay where it was built; a copy would still report
// into the old one.
struct Game {
    MiniGame9Logic logic;
    std::vector<int> counts, ranks;
    int ends = 0, grade = -1;
    explicit Game(MiniGame9Data d = Tuning()) : logic(std::move(d), 5) {
        logic.onReady = [this](int n) { counts.push_back(n); };
        logic.onRank = [this](int, int r) { ranks.push_back(r); };
        logic.onEnd = [this](int g) {
            ++ends;
            grade = g;
        };
    }
    // Stopping half a step early keeps float drift from adding an update: for 1 s at 1/60 the last
    // t is about 0.983, below the 0.992 limit, which makes 60 updates.
    void Run(float seconds, float dt = 1.f / 60) {
        for (float t = 0; t < seconds - dt / 2; t += dt) logic.Update(dt);
    }
    // Begins only if no clip has been set yet, so it also serves mid-game, to run through a result
    // animation and the next countdown. The cap of 1000 updates, about 17 s, ends the loop if
    // input never starts.
    void ToInput() {
        if (logic.tsClip.empty()) logic.OnBeging();
        for (int i = 0; i < 1000 && logic.gameState != GS::GAMING; ++i) logic.Update(1.f / 60);
    }
    void Enter() {  // the drawn trick's moves
        for (B b : logic.Data().skillBtType[static_cast<size_t>(logic.targetIndex)]) logic.OnButton(b);
    }
};

TEST(MiniGame9Logic, TheTrickIsDrawnByItsWeight) {
    Game only(Tuning(1, {0, 0, 5, 0, 0}));
    only.logic.OnBeging();
    EXPECT_EQ(only.logic.targetIndex, 2);
    EXPECT_EQ(only.logic.tsClip, "dafengche");
    int drawn[2] = {0, 0};
    // One draw for each of 400 seeds should split near 100 to 300. Asking for just twice as many
    // leaves room for chance, and the fixed seeds make the outcome repeatable.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        MiniGame9Logic g(Tuning(1, {1, 3, 0, 0, 0}), seed);
        g.OnBeging();
        ASSERT_LT(g.targetIndex, 2);
        ++drawn[g.targetIndex];
    }
    EXPECT_GT(drawn[1], 2 * drawn[0]);  // about three times as often
}

TEST(MiniGame9Logic, TheCountdownShowsTwoOneZeroThenTheInputStarts) {
    Game g;
    EXPECT_FALSE(g.logic.OnButton(B::TOJUMP).has_value());  // before the begin
    g.logic.OnBeging();
    EXPECT_FALSE(g.logic.OnButton(B::TOJUMP).has_value());  // during the countdown
    g.ToInput();
    EXPECT_EQ(g.counts, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(g.logic.tsClip, "guanlantime");
    EXPECT_FLOAT_EQ(g.logic.curTime, 6);
    MiniGame9Data quick = Tuning();
    quick.waitTime = 0.5f;
    Game q(quick);
    q.ToInput();
    EXPECT_TRUE(q.counts.empty());  // the whole part 0 is what was shown before
}

TEST(MiniGame9Logic, AWrongMoveClearsTheInputAndTheSequenceStartsAgain) {
    Game g;
    g.ToInput();
    EXPECT_EQ(g.logic.OnButton(B::TOJUMP), true);
    EXPECT_EQ(g.logic.OnButton(B::POWER), true);
    // The third move of trick 0 is the skill, so this jump is wrong and throws away both moves
    // already accepted.
    EXPECT_EQ(g.logic.OnButton(B::TOJUMP), false);
    EXPECT_TRUE(g.logic.inputBtType.empty());
    // Power was right in second place a moment ago; it fails now because matching is back at the
    // jump.
    EXPECT_EQ(g.logic.OnButton(B::POWER), false);  // the first move again
    g.Enter();
    EXPECT_EQ(g.logic.gameState, GS::PAUSE);
    EXPECT_EQ(g.ranks, std::vector<int>{2});
    EXPECT_FALSE(g.logic.OnButton(B::TOJUMP).has_value());  // during the result animation
}

// A line belongs to the grade below it: 1.5 s left is still 0 and 1.6 s is 1. No time left, or
// more than the top line, gives -1.
TEST(MiniGame9Logic, TheStageGradeAtItsLines) {
    const engine::Vec3 l{1.5f, 4, 6};
    struct Case {
        float left;
        int rank;
    } cases[] = {{0, -1}, {0.1f, 0}, {1.5f, 0}, {1.6f, 1}, {4, 1}, {4.1f, 2}, {6, 2}, {6.5f, -1}};
    for (const auto& c : cases) EXPECT_EQ(MiniGame9Logic::CheckLevelScore(c.left, l), c.rank) << c.left;
}

TEST(MiniGame9Logic, ATimeOutIsXAndThePlayGoesOnToAWinGradedB) {
    Game g;
    g.ToInput();
    // 1.9 s of the 6 remain here, just inside the warning span; the next run takes the total to
    // 6.1 s and past time-up.
    g.Run(4.1f);
    EXPECT_TRUE(g.logic.ringsOn);  // 2 s before time-up
    g.Run(2);
    EXPECT_EQ(g.ranks, std::vector<int>{-1});
    EXPECT_FALSE(g.logic.ringsOn);
    EXPECT_EQ(g.logic.taoClip, "1fail");
    g.ToInput();
    EXPECT_EQ(g.logic.curLevel, 1);
    g.Enter();
    // Slightly longer than the 1 s result clip, since the end is reported after the last stage's
    // animation and not on its last move.
    g.Run(1.1f);
    EXPECT_EQ(g.ends, 1);
    EXPECT_EQ(g.grade, 0);  // X counts as B
    g.Run(5);
    EXPECT_EQ(g.ends, 1);
}

TEST(MiniGame9Logic, AStagePassedEarlyNeverShowsTheRings) {
    Game g;
    g.ToInput();
    g.Run(1);
    g.Enter();
    // Checks every frame from the pass until the stage changes, so a warning left over from the
    // old clock would be caught.
    for (int i = 0; i < 600 && g.logic.curLevel == 0; ++i) {
        g.logic.Update(1.f / 60);
        EXPECT_FALSE(g.logic.ringsOn);
    }
    g.ToInput();
    // The second stage has a fresh 6 s: 2.1 s are left here and 1.9 s after the next run, on
    // either side of the warning.
    g.Run(3.9f);
    EXPECT_FALSE(g.logic.ringsOn);
    g.Run(0.2f);
    EXPECT_TRUE(g.logic.ringsOn);
}

TEST(MiniGame9Logic, TheInfoTextLightsTheEnteredMovesOfEveryListedTrick) {
    Game g;
    g.ToInput();
    EXPECT_EQ(g.logic.InfoText(0), "起跳->力量->技术");
    g.logic.OnButton(B::TOJUMP);
    EXPECT_EQ(g.logic.InfoText(0), "<color=#11ff11>起跳</color>->力量->技术");
    EXPECT_EQ(g.logic.InfoText(3), "<color=#11ff11>起跳</color>->技术->技术");  // trick 3 starts alike
    EXPECT_EQ(g.logic.InfoText(1), "力量->力量->起跳");
    g.logic.OnButton(B::POWER);
    // The arrow before an entered move is coloured with it, in a tag of its own; the arrow to the
    // next move stays plain.
    EXPECT_EQ(g.logic.InfoText(0), "<color=#11ff11>起跳</color><color=#11ff11>->力量</color>->技术");
}

TEST(MiniGame9Data, CheckNamesABadValue) {
    EXPECT_EQ(MiniGame9Data{}.Check(), "");
    MiniGame9Data d;
    d.levelData.clear();
    EXPECT_EQ(d.Check(), "levelData");
    // Starting again from the defaults leaves one bad value at a time, so the name returned can
    // only come from that value. All-zero weights are refused because no trick could be drawn from
    // them.
    d = {};
    d.levelData[0].targetWeight = {0, 0, 0, 0, 0};
    EXPECT_EQ(d.Check(), "levelData targetWeight");
    d = {};
    d.skillBtType.resize(3);
    EXPECT_EQ(d.Check(), "skillBtType");
}

}  // namespace
