// The fruits game's rules (game 13) on its rigid-body world: a dropped fruit settles on the plate
// and its price counts, a fruit off the plate is removed and counted again, the release height
// rule, no kind twice in a row, the end 2 s after the maximum and 0.1 s after time-up, the grade
// and boss lines, and the same seed stacking the same way twice.

#include <gtest/gtest.h>

#include <vector>

#include "minigames/FruitsGameLogic.h"

namespace {

using T = FruitsData::FruitsType;

FruitsData Tuning() {
    FruitsData d;
    d.theFirstThreeFruits = {T::APPLE, T::ORANGE, T::APPLE};
    d.passScore = 6;
    d.maxScore = 9;
    d.levelscoreLine = {6, 9};
    d.levelTime = 60;
    return d;
}

struct Game {
    FruitsGameLogic logic;
    int results = 0;
    bool win = false;
    int grade = -1;
    explicit Game(FruitsData d = Tuning(), uint64_t seed = 3) : logic(std::move(d), seed) {
        logic.onResult = [this](bool w, int g) {
            ++results;
            win = w;
            grade = g;
        };
        logic.OnBegin();
    }
    void Run(float seconds, float dt = 1.f / 60) {
        for (float t = 0; t < seconds - dt / 2; t += dt) logic.Update(dt);
    }
    // Drags the waiting fruit sideways by dx (0.9 of it moves the fruit) and lets go at height y.
    void Drop(float dx, float y = 600) {
        logic.PointerDown({360, y});
        logic.PointerMove({360 + dx, y});
        logic.PointerUp({360 + dx, y});
    }
    // Runs until a new fruit waits (the dropped one has settled) or `most` seconds.
    void Settle(float most = 6) {
        int before = logic.spawned;
        for (float t = 0; t < most && logic.spawned == before && !logic.gameEnd; t += 1.f / 60) logic.Update(1.f / 60);
    }
};

TEST(FruitsGameLogic, ADroppedFruitSettlesOnThePlateAndItsPriceCounts) {
    Game g;
    ASSERT_EQ(g.logic.fruits.size(), 1u);
    EXPECT_TRUE(g.logic.IsWaiting(g.logic.fruits[0]));
    g.Run(0.1f);
    EXPECT_FLOAT_EQ(g.logic.colliderHight, g.logic.Data().platePosition.y + g.logic.Data().plateSize.y / 2);
    g.Drop(0);
    g.Settle();
    EXPECT_EQ(g.logic.curScore, 3);  // the apple
    ASSERT_EQ(g.logic.fruits.size(), 2u);
    EXPECT_FALSE(g.logic.IsWaiting(g.logic.fruits[0]));
    EXPECT_TRUE(g.logic.IsWaiting(g.logic.fruits[1]));
    EXPECT_EQ(g.logic.fruits[1].kind, T::ORANGE);
    EXPECT_GT(g.logic.PositionOf(g.logic.fruits[0]).y, g.logic.Data().platePosition.y);
}

TEST(FruitsGameLogic, AFruitOffThePlateIsRemovedAndOneFruitWaits) {
    Game g;
    g.Drop(-330);  // far left of the plate: 0.9 x -330 moves it to x 63
    for (int i = 0; i < 600 && g.logic.spawned == 1; ++i) g.logic.Update(1.f / 60);
    EXPECT_EQ(g.logic.curScore, 0);
    ASSERT_EQ(g.logic.fruits.size(), 1u);
    EXPECT_TRUE(g.logic.IsWaiting(g.logic.fruits[0]));
    EXPECT_EQ(g.logic.spawned, 2);
    g.Run(2);
    EXPECT_EQ(g.logic.spawned, 2);  // no second waiting fruit
}

TEST(FruitsGameLogic, AReleaseLowOnTheStageKeepsTheFruitWaiting) {
    Game g;
    g.logic.PointerDown({360, 150});
    g.logic.PointerMove({400, 150});
    g.logic.PointerUp({400, FruitsGameLogic::kDropLine});
    EXPECT_TRUE(g.logic.IsWaiting(g.logic.fruits[0]));
    EXPECT_TRUE(g.logic.isDowm);  // the drag goes on from the last pointer position
    EXPECT_NEAR(g.logic.PositionOf(g.logic.fruits[0]).x, 360 + 0.9f * 40, 0.01f);
    g.logic.PointerUp({400, FruitsGameLogic::kDropLine + 1});
    EXPECT_FALSE(g.logic.IsWaiting(g.logic.fruits[0]));
}

TEST(FruitsGameLogic, NoKindComesTwiceInARowAndTheFirstIsNeverTheApple) {
    FruitsData d = Tuning();
    d.theFirstThreeFruits.clear();
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Game g(d, seed);
        EXPECT_NE(g.logic.fruits[0].kind, T::APPLE);
        T last = g.logic.fruits[0].kind;
        for (int i = 0; i < 10; ++i) {
            g.logic.ReTry();
            EXPECT_NE(g.logic.fruits[0].kind, last);
            last = g.logic.fruits[0].kind;
        }
    }
}

TEST(FruitsGameLogic, TheMaximumEndsTheGameTwoSecondsLaterOnce) {
    Game g;
    for (int i = 0; i < 3 && !g.logic.gameEnd; ++i) {
        g.Drop(0);
        g.Settle();
    }
    ASSERT_TRUE(g.logic.gameEnd);
    EXPECT_EQ(g.logic.curScore, 9);
    EXPECT_EQ(g.logic.BossAnimation(), 3);
    g.Run(1.9f);
    EXPECT_EQ(g.results, 0);
    g.Run(0.2f);
    EXPECT_EQ(g.results, 1);
    EXPECT_TRUE(g.win);
    EXPECT_EQ(g.grade, 2);
    g.Drop(0);  // nothing after the end
    g.Run(70);
    EXPECT_EQ(g.results, 1);
}

TEST(FruitsGameLogic, TimeUpWithNothingSettledLosesAtB) {
    FruitsData d = Tuning();
    d.levelTime = 3;
    FruitsGameLogic waiting(d, 1);  // before the begin the level time does not run
    waiting.Update(5);
    EXPECT_FLOAT_EQ(waiting.curTime, 3);
    Game g(d);
    g.Run(3.05f);
    EXPECT_TRUE(g.logic.gameEnd);
    EXPECT_EQ(g.results, 0);
    g.Run(0.1f);
    EXPECT_EQ(g.results, 1);
    EXPECT_FALSE(g.win);
    EXPECT_EQ(g.grade, 0);
}

TEST(FruitsGameLogic, GradeAndBossLinesAreInclusive) {
    struct Case {
        int score, grade;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {8, 1}, {9, 2}};
    for (const auto& c : cases) EXPECT_EQ(FruitsGameLogic::GradeOf(c.score, {6, 9}), c.grade) << c.score;
    Game g;
    g.logic.curScore = 6;
    EXPECT_EQ(g.logic.BossAnimation(), 2);
    g.logic.curScore = 5;
    EXPECT_EQ(g.logic.BossAnimation(), 1);
}

TEST(FruitsGameLogic, TheSameSeedAndInputStackTheSameWay) {
    auto play = [] {
        Game g(FruitsData{}, 11);
        std::vector<float> out;
        for (float dx : {0.f, 40.f, -50.f, 20.f, -10.f}) {
            g.Drop(dx);
            g.Settle();
        }
        for (const auto& f : g.logic.fruits) {
            out.push_back(g.logic.PositionOf(f).x);
            out.push_back(g.logic.PositionOf(f).y);
            out.push_back(g.logic.RotationOf(f));
        }
        out.push_back(static_cast<float>(g.logic.curScore));
        return out;
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
