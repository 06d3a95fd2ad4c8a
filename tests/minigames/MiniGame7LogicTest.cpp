// The birds game's rules (game 8): the schedule's last-match rule, the first bird, taps during a
// move, the pass score, a hit in mid-jump and its loss 2 s later, the fall-out loss, the ceiling,
// the grade lines, the win at time-up, and the tuning check.

#include <gtest/gtest.h>

#include "minigames/MiniGame7Logic.h"

namespace {

using GS = MiniGame7Logic::GameState;

MiniGame7Data Tuning() {
    MiniGame7Data d;
    d.gameTime = 30;
    d.birdSpeed = 400;
    d.passScore = 10;
    d.scroeLevelLine = {0, 30, 50};
    d.refleshData = {{10, 2}, {20, 1}, {0, 0.5f}};
    d.spawnCentreY = 1200;  // birds fly high above the character unless a test moves them
    d.spawnHeight = 0;
    return d;
}

struct Game {
    MiniGame7Logic logic;
    int ends = 0;
    bool win = false;
    int grade = -1;
    explicit Game(MiniGame7Data d = Tuning()) : logic(std::move(d), 7) {
        logic.onEnd = [this](bool w, int g) {
            ++ends;
            win = w;
            grade = g;
        };
    }
    void Run(float seconds, float dt = 1.f / 60) {
        for (float t = 0; t < seconds - dt / 2; t += dt) logic.Update(dt);
    }
    // Taps to start and runs until the opening move has ended.
    void Start() {
        logic.OnClick();
        Run(0.45f);
    }
};

TEST(MiniGame7Logic, TheLastMatchingScheduleRowGivesTheInterval) {
    Game g;
    EXPECT_FLOAT_EQ(g.logic.NextInterval(5), 1);  // both first rows match: the later one wins
    EXPECT_FLOAT_EQ(g.logic.NextInterval(15), 1);
    EXPECT_FLOAT_EQ(g.logic.NextInterval(25), 0.5f);
    MiniGame7Data one = Tuning();
    one.refleshData = {{3, 0.7f}};
    EXPECT_FLOAT_EQ(Game(one).logic.NextInterval(0), 0.7f);
    EXPECT_FLOAT_EQ(Game(one).logic.NextInterval(99), 0.7f);
    // The shipped rows fall in their bounds, so the birds come faster as play goes on.
    Game shipped{MiniGame7Data{}};
    EXPECT_FLOAT_EQ(shipped.logic.NextInterval(5), 1.6f);
    EXPECT_FLOAT_EQ(shipped.logic.NextInterval(15), 1.2f);
    EXPECT_FLOAT_EQ(shipped.logic.NextInterval(25), 0.9f);
    EXPECT_FLOAT_EQ(shipped.logic.NextInterval(40), 0.9f);
}

TEST(MiniGame7Logic, TheFirstTapStartsPlayAndTheFirstBirdComesOnTheFirstFrame) {
    Game g;
    g.Run(1);
    EXPECT_EQ(g.logic.gameState, GS::READY);
    EXPECT_TRUE(g.logic.birds.empty());
    EXPECT_TRUE(g.logic.OnClick());
    EXPECT_EQ(g.logic.gameState, GS::GAMING);
    g.logic.Update(1.f / 60);
    EXPECT_EQ(g.logic.birds.size(), 1u);
    EXPECT_FLOAT_EQ(g.logic.refelshBirdTime, 1);  // 0 s elapsed: the row (20, 1) matched last
    // A tap during the opening move does nothing; once it has ended the character falls.
    EXPECT_FALSE(g.logic.OnClick());
    g.Run(0.45f);
    EXPECT_TRUE(g.logic.isDrop);
    EXPECT_EQ(g.logic.clip, "down");
}

TEST(MiniGame7Logic, AJumpRisesByItsHeightAndATapDuringItDoesNothing) {
    Game g;
    g.Start();
    g.Run(0.2f);
    EXPECT_GT(g.logic.vY, 0);
    float y = g.logic.pos.y;
    EXPECT_TRUE(g.logic.OnClick());
    EXPECT_FLOAT_EQ(g.logic.vY, 0);
    EXPECT_FALSE(g.logic.OnClick());
    g.Run(g.logic.Data().jumpdata.y + 0.02f);
    EXPECT_TRUE(g.logic.isDrop);
    EXPECT_NEAR(g.logic.pos.y, y + g.logic.Data().jumpdata.x, 8);
    EXPECT_TRUE(g.logic.OnClick());  // a new jump from fall speed 0
}

TEST(MiniGame7Logic, EachBirdThatPassesScoresOnce) {
    Game g;
    int scores = 0;
    g.logic.onScore = [&](int) { ++scores; };
    g.Start();
    // The first bird crosses from x 1020 to the character at x 200 in about 2 s.
    for (int i = 0; i < 150; ++i) {
        if (g.logic.isDrop && g.logic.pos.y < 640) g.logic.OnClick();
        g.logic.Update(1.f / 60);
    }
    EXPECT_EQ(g.logic.score, 10);
    EXPECT_EQ(scores, 1);
}

TEST(MiniGame7Logic, AHitInMidJumpEndsTheJumpAndLosesTwoSecondsLaterOnce) {
    Game g;
    g.Start();
    ASSERT_TRUE(g.logic.OnClick());
    g.Run(0.1f);  // a jump under way
    float y = g.logic.pos.y;
    g.logic.birds.push_back({99, {g.logic.pos.x + 60, y}, false});
    g.logic.Update(1.f / 60);
    ASSERT_EQ(g.logic.hits, 1);
    EXPECT_EQ(g.logic.gameState, GS::DEAD);
    EXPECT_TRUE(g.logic.isDrop);  // the jump ends where it is and the character falls
    EXPECT_EQ(g.logic.clip, "dead");
    g.Run(0.5f);
    EXPECT_LT(g.logic.pos.y, y);
    EXPECT_EQ(g.logic.score, 0);  // the bird that hit passes without points
    EXPECT_FALSE(g.logic.OnClick());
    g.Run(1.35f);
    EXPECT_EQ(g.ends, 0);
    g.Run(0.2f);
    EXPECT_EQ(g.ends, 1);
    EXPECT_FALSE(g.win);
    g.Run(5);  // falling out afterwards and later birds end nothing more
    EXPECT_EQ(g.ends, 1);
    EXPECT_EQ(g.logic.hits, 1);
}

TEST(MiniGame7Logic, FallingOutLosesAtOnceAndTheCeilingHolds) {
    Game g;
    g.Start();
    g.Run(3);
    EXPECT_EQ(g.ends, 1);
    EXPECT_FALSE(g.win);
    EXPECT_LE(g.logic.pos.y, MiniGame7Logic::kFloor);

    MiniGame7Data high = Tuning();
    high.jumpdata = {900, 0.1f};
    Game h(high);
    h.Start();
    for (int i = 0; i < 5; ++i) {
        h.logic.OnClick();
        h.Run(0.12f);
        EXPECT_LE(h.logic.pos.y, MiniGame7Logic::kCeiling);
    }
}

TEST(MiniGame7Logic, SurvivingTheTimeWinsWithTheGradeOfTheScore) {
    MiniGame7Data d = Tuning();
    d.gameTime = 5;
    Game g(d);
    g.Start();
    for (int i = 0; i < 600 && g.ends == 0; ++i) {
        if (g.logic.isDrop && g.logic.pos.y < 600) g.logic.OnClick();
        g.logic.Update(1.f / 60);
    }
    EXPECT_EQ(g.ends, 1);
    EXPECT_TRUE(g.win);
    EXPECT_EQ(g.logic.gameState, GS::PAUSE);
    EXPECT_LE(g.logic.SecondsLeft(), 0.f);
    EXPECT_EQ(g.grade, MiniGame7Logic::GetScoreLevel(g.logic.score, d.scroeLevelLine));
}

TEST(MiniGame7Logic, GradeLinesAreInclusive) {
    const engine::Vec3 lines{0, 30, 50};
    struct Case {
        int score, grade;
    } cases[] = {{0, 0}, {29, 0}, {30, 1}, {49, 1}, {50, 2}, {80, 2}};
    for (const auto& c : cases) EXPECT_EQ(MiniGame7Logic::GetScoreLevel(c.score, lines), c.grade) << c.score;
}

TEST(MiniGame7Logic, BirdsStandStillWhilePaused) {
    Game g;
    g.Start();
    ASSERT_FALSE(g.logic.birds.empty());
    g.logic.PauseGame(true);
    float x = g.logic.birds[0].pos.x;
    g.Run(1);
    EXPECT_FLOAT_EQ(g.logic.birds[0].pos.x, x);
    g.logic.PauseGame(false);
    EXPECT_EQ(g.logic.gameState, GS::GAMING);
}

TEST(MiniGame7Data, CheckNamesABadValue) {
    EXPECT_EQ(MiniGame7Data{}.Check(), "");
    MiniGame7Data d;
    d.refleshData.clear();
    EXPECT_EQ(d.Check(), "refleshData");
    d = {};
    d.refleshData = {{10, 0}};
    EXPECT_EQ(d.Check(), "refleshData");
    d = {};
    d.scroeLevelLine = {0, 50, 10};
    EXPECT_EQ(d.Check(), "scroeLevelLine");
}

}  // namespace
