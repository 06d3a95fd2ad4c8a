// The lantern game's rules (game 9): the start tap, the gust interval by height row, the drift
// limit on each side (a loss after the fall clip), the arrows, the height grades at their edges,
// the win at the top, one end when both happen in one frame, and the tuning check.

#include <gtest/gtest.h>

#include "minigames/MiniGame8Logic.h"

namespace {

using GS = MiniGame8Logic::GameState;

MiniGame8Data Tuning() {
    MiniGame8Data d;
    d.maxHight = 100;
    d.initHight = 5;
    d.upSpeed = 10;
    d.changeWindIntervel = {{50, 3}, {100, 2}, {0, 1}};
    d.windPower = {0, 0, 0};  // no drift unless a test asks for it
    d.maxOffsetX = 100;
    d.clickMoveOffsetX = 20;
    d.scoreLevelLine = {30, 60, 0};
    return d;
}

struct Game {
    MiniGame8Logic logic;
    int ends = 0;
    bool win = false;
    int grade = -1;
    explicit Game(MiniGame8Data d = Tuning()) : logic(std::move(d), 3) {
        logic.onEnd = [this](bool w, int g) {
            ++ends;
            win = w;
            grade = g;
        };
    }
    void Run(float seconds, float dt = 1.f / 60) {
        for (float t = 0; t < seconds - dt / 2; t += dt) logic.Update(dt);
    }
    void Play() {  // READY, the start tap, and on until the jump has ended
        logic.OnBeginGame();
        logic.OnClick();
        for (int i = 0; i < 600 && logic.gameState != GS::GAMING; ++i) logic.Update(1.f / 60);
    }
};

TEST(MiniGame8Logic, TheStartTapCountsOnceAndOnlyWhenReady) {
    Game g;
    EXPECT_FALSE(g.logic.OnClick());  // before READY
    g.logic.OnBeginGame();
    EXPECT_TRUE(g.logic.OnClick());
    EXPECT_FALSE(g.logic.OnClick());
    EXPECT_FALSE(g.logic.OnArrow(true));  // the arrows wait for the jump's end
    for (int i = 0; i < 600 && g.logic.gameState != GS::GAMING; ++i) g.logic.Update(1.f / 60);
    EXPECT_EQ(g.logic.gameState, GS::GAMING);
    EXPECT_TRUE(g.logic.Jumped());
    EXPECT_NEAR(g.logic.amu.y, g.logic.Data().amuOpenY, 1);
    EXPECT_TRUE(g.logic.OnArrow(true));
}

TEST(MiniGame8Logic, TheGustIntervalFollowsTheHeightRow) {
    Game g;
    struct Case {
        float hight, interval;
    } cases[] = {{30, 3}, {50, 3}, {80, 2}, {100, 2}, {150, 1}};
    for (const auto& c : cases) {
        g.logic.hight = c.hight;
        EXPECT_FLOAT_EQ(g.logic.NextWindInterval(), c.interval) << c.hight;
    }
}

TEST(MiniGame8Logic, TheFirstGustComesOneSecondIntoPlay) {
    MiniGame8Data d = Tuning();
    d.windPower = {10, 20, 30};
    Game g(d);
    g.Play();
    g.Run(0.95f);
    EXPECT_EQ(g.logic.windDir, 0);
    EXPECT_FLOAT_EQ(g.logic.amu.x, g.logic.playerInitX);
    g.Run(0.1f);
    EXPECT_NE(g.logic.windDir, 0);
    EXPECT_FLOAT_EQ(std::abs(g.logic.windPower), d.windPower[static_cast<size_t>(g.logic.windKind)]);
}

TEST(MiniGame8Logic, DriftingToEitherLimitLosesOnTheLimitAfterTheFallClip) {
    for (bool left : {true, false}) {
        MiniGame8Data d = Tuning();
        d.clickMoveOffsetX = 60;
        Game g(d);
        g.Play();
        for (int i = 0; i < 200 && !g.logic.ended; ++i) {
            g.logic.OnArrow(left);
            g.Run(0.1f);
        }
        ASSERT_TRUE(g.logic.ended) << left;
        EXPECT_FLOAT_EQ(g.logic.amu.x, left ? g.logic.MinX() : g.logic.MaxX());
        EXPECT_EQ(g.logic.gameState, GS::PAUSE);
        EXPECT_EQ(g.ends, 0);  // the fall clip plays first
        g.Run(d.deadClipSeconds + 0.05f);
        EXPECT_EQ(g.ends, 1);
        EXPECT_FALSE(g.win);
        EXPECT_FALSE(g.logic.OnArrow(!left));
    }
}

TEST(MiniGame8Logic, ReachingTheTopWinsAtOnce) {
    Game g;
    g.Play();
    g.Run(12);
    EXPECT_EQ(g.ends, 1);
    EXPECT_TRUE(g.win);
    EXPECT_FLOAT_EQ(g.logic.hight, 100);
    EXPECT_EQ(g.grade, 2);
}

TEST(MiniGame8Logic, TheTopAndTheLimitInOneFrameGiveOneResult) {
    Game g;
    g.Play();
    g.logic.hight = 99.99f;
    g.logic.amu.x = g.logic.MaxX() + 5;  // past the limit in the same frame
    g.Run(3);
    EXPECT_EQ(g.ends, 1);
    EXPECT_TRUE(g.win);
}

TEST(MiniGame8Logic, HeightGradesAtTheirEdges) {
    const engine::Vec3 lines{30, 60, 0};
    struct Case {
        float hight;
        int grade;
    } cases[] = {{0, 0}, {30, 0}, {30.01f, 1}, {60, 1}, {60.01f, 2}, {100, 2}};
    for (const auto& c : cases) EXPECT_EQ(MiniGame8Logic::GetScoreLevel(c.hight, lines), c.grade) << c.hight;
}

TEST(MiniGame8Data, CheckNamesABadValue) {
    EXPECT_EQ(MiniGame8Data{}.Check(), "");
    MiniGame8Data d;
    d.windPower = {1, 2};
    EXPECT_EQ(d.Check(), "windPower");
    d = {};
    d.changeWindIntervel.clear();
    EXPECT_EQ(d.Check(), "changeWindIntervel");
    d = {};
    d.scoreLevelLine = {100, 50, 0};
    EXPECT_EQ(d.Check(), "scoreLevelLine");
}

}  // namespace
