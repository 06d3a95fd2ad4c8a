// The rings game's rules (game 3): the judgement bands, the capped score and its grades, lives and
// the loss at the end of the last "lose" clip, the win at the music's end, the spawn table, and
// the tuning helpers.

#include <gtest/gtest.h>

#include "minigames/MiniGame2Logic.h"

namespace {

using TS = MiniGame2Logic::TouchState;

MiniGame2Data Tuning(std::vector<std::pair<float, engine::Vec3>> table = {}) {
    MiniGame2Data d;
    d.beatRefleshTimeList.clear();
    d.beatRefleshTimeList.push_back({std::move(table)});
    d.endWaitTime = 0.5f;
    return d;
}

struct Game {
    MiniGame2Logic logic;
    int ends = 0;
    bool win = false;
    int grade = -1;
    explicit Game(MiniGame2Data d) : logic(std::move(d)) {
        logic.onEnd = [this](bool w, int g) {
            ++ends;
            win = w;
            grade = g;
        };
        logic.OnBegin();
    }
    void Run(float seconds, float dt = 0.01f) {
        for (float t = 0; t < seconds; t += dt) logic.Update(dt);
    }
    // A ring at the origin with a shrink time of `t` seconds.
    int Ring(float t = 1) {
        logic.ShowBeat({0, 0}, t, t);
        return logic.beats.back().id;
    }
};

TEST(MiniGame2Logic, ATapIsJudgedByHowNearTheOuterCircleIsToItsInnerSize) {
    Game g(Tuning());
    g.Ring();
    const auto& b = g.logic.beats.back();
    // beatRingScale 2.5 over inner size 1: d = 1.5; ranges 15, 35, 60 percent.
    EXPECT_FLOAT_EQ(b.range[0], 1 + 1.5f * 0.15f);
    EXPECT_EQ(MiniGame2Logic::Judge(b, b.range[0]), TS::PERFECT);  // exactly at the limit
    EXPECT_EQ(MiniGame2Logic::Judge(b, b.range[0] + 0.01f), TS::GREAT);
    EXPECT_EQ(MiniGame2Logic::Judge(b, b.range[1]), TS::GREAT);
    EXPECT_EQ(MiniGame2Logic::Judge(b, b.range[2]), TS::NORMAL);
    EXPECT_EQ(MiniGame2Logic::Judge(b, b.range[2] + 0.01f), TS::MISS);

    // A tap at once is a MISS; a tap near the end is PERFECT; a tap on a gone ring does nothing.
    std::vector<TS> seen;
    g.logic.onJudge = [&](const MiniGame2Logic::Judgement& j) { seen.push_back(j.state); };
    int early = g.logic.beats.back().id;
    EXPECT_TRUE(g.logic.OnTouch(early));
    int late = g.Ring();
    g.Run(0.95f);
    EXPECT_TRUE(g.logic.OnTouch(late));
    EXPECT_FALSE(g.logic.OnTouch(late));
    EXPECT_EQ(seen, (std::vector<TS>{TS::MISS, TS::PERFECT}));
    EXPECT_EQ(g.logic.subtractLife, 1);
}

TEST(MiniGame2Logic, AnUntappedRingIsAMissWhenItsOuterCircleReachesItsInnerSize) {
    Game g(Tuning());
    g.Ring(1);
    g.Run(0.9f);
    EXPECT_EQ(g.logic.subtractLife, 0);
    g.Run(0.2f);
    EXPECT_TRUE(g.logic.beats.empty());
    EXPECT_EQ(g.logic.subtractLife, 1);
    EXPECT_EQ(g.logic.performerClip, "lose");
}

TEST(MiniGame2Logic, TheScoreIsCappedAndTheGradeFollowsTheCappedScore) {
    MiniGame2Data d = Tuning();
    d.maxScore = 100;
    d.perfectScore = 60;
    d.missScore = -30;
    d.scoreLine = {50, 100};
    Game g(d);
    g.Ring();
    g.logic.OnTouch(g.logic.beats.back().id);  // a MISS at once: the score stays 0
    EXPECT_EQ(g.logic.score, 0);
    EXPECT_EQ(g.logic.scoreLevel, 0);
    for (int i = 0; i < 2; ++i) {
        int id = g.Ring();
        g.Run(0.95f);
        g.logic.OnTouch(id);
    }
    EXPECT_EQ(g.logic.score, 100);
    EXPECT_EQ(g.logic.scoreLevel, 2);
    g.Ring();
    g.logic.OnTouch(g.logic.beats.back().id);
    EXPECT_EQ(g.logic.score, 70);
    EXPECT_EQ(g.logic.scoreLevel, 1);
}

TEST(MiniGame2Logic, TheLastLifeEndsPlayAsALossWhenTheLoseClipEnds) {
    Game g(Tuning());
    const auto& d = g.logic.Data();
    for (int i = 0; i < d.lifeTime; ++i) {
        g.Ring();
        g.logic.OnTouch(g.logic.beats.back().id);
        if (i + 1 < d.lifeTime) g.Run(d.performerClipTime + 0.05f);
        EXPECT_FALSE(g.logic.ended) << "miss " << i + 1;
    }
    EXPECT_EQ(g.logic.subtractLife, d.lifeTime);
    g.Run(d.performerClipTime + 0.05f);
    EXPECT_TRUE(g.logic.ended);
    EXPECT_FALSE(g.logic.isWin);
    EXPECT_EQ(g.logic.performerClip, "fail");
    EXPECT_EQ(g.ends, 0);  // the result waits endWaitTime
    g.Run(d.endWaitTime + 0.05f);
    EXPECT_EQ(g.ends, 1);
    EXPECT_FALSE(g.win);
    g.Run(2);
    EXPECT_EQ(g.ends, 1);
}

TEST(MiniGame2Logic, TheMusicsEndWinsEvenWithLivesLost) {
    MiniGame2Data d = Tuning();
    d.bgmLength = 3;
    Game g(d);
    g.Ring(5);
    g.logic.OnTouch(g.logic.beats.back().id);  // one life lost
    g.Ring(5);
    EXPECT_EQ(g.logic.SecondsLeft(), 3);
    g.Run(1.5f);
    EXPECT_EQ(g.logic.SecondsLeft(), 2);
    g.Run(1.55f);
    EXPECT_TRUE(g.logic.ended);
    EXPECT_TRUE(g.logic.isWin);
    EXPECT_TRUE(g.logic.beats.empty());  // every ring is removed at the end
    g.Run(d.endWaitTime + 0.05f);
    EXPECT_EQ(g.ends, 1);
    EXPECT_TRUE(g.win);
    EXPECT_EQ(g.grade, 0);
}

TEST(MiniGame2Logic, TheTableSpawnsTheCeilingOfZRingsPassedTimesInOrder) {
    Game g(Tuning({{0.5f, {1, 0, 2.5f}}, {0.6f, {1, 0, 0}}, {0.7f, {1, 0, 1}}, {5, {1, 0, 1}}}));
    g.logic.Update(0.4f);
    EXPECT_TRUE(g.logic.beats.empty());
    g.logic.Update(0.4f);  // 0.5, 0.6 and 0.7 all passed in this frame
    EXPECT_EQ(g.logic.beats.size(), 4u);
    EXPECT_EQ(g.logic.refleshTimeList, (std::vector<float>{5}));
    // Each ring is at least 100 units from the one before it.
    for (size_t i = 1; i < g.logic.beats.size(); ++i)
        EXPECT_GE((g.logic.beats[i].pos - g.logic.beats[i - 1].pos).Length(), 100);
}

TEST(MiniGame2Logic, APausedGameNeitherCountsNorJudges) {
    Game g(Tuning());
    g.logic.SetPause(true);
    g.Ring();
    g.logic.OnTouch(g.logic.beats.back().id);
    g.Run(1);
    EXPECT_FLOAT_EQ(g.logic.curTime, 0);
    EXPECT_EQ(g.logic.subtractLife, 0);
    EXPECT_EQ(g.logic.score, 0);
}

TEST(MiniGame2Logic, ATinySpawnBoxStillGivesASpawnPlace) {
    MiniGame2Data d = Tuning();
    d.spawnSize = {10, 10};
    MiniGame2Logic logic(d);
    engine::Vec2 p = logic.GetSpawnLocation();
    EXPECT_NEAR(p.x, d.spawnCenter.x, 5);
    EXPECT_EQ(logic.lastSpawnLocation, p);
    logic.GetSpawnLocation();  // ends although no point lies 100 units away
}

TEST(MiniGame2Data, EditingHelpersKeepTheTablesAndRangesInShape) {
    MiniGame2Data d;
    d.beatRefleshTimeList.clear();
    d.AddNewBeatTime(1, {1, 0, 1}, 1);  // past the end: nothing
    EXPECT_TRUE(d.beatRefleshTimeList.empty());
    d.AddNewBeatTime(1, {1, 0, 1}, 0);
    d.AddNewBeatTime(1, {2, 0, 2}, 0);  // same key: replaced
    d.AddNewBeatTime(2, {1, 0, 1}, 0);
    ASSERT_EQ(d.beatRefleshTimeList.size(), 1u);
    EXPECT_EQ(d.beatRefleshTimeList[0].beatTimeData.size(), 2u);
    EXPECT_FLOAT_EQ(d.beatRefleshTimeList[0].beatTimeData[0].second.x, 2);

    struct Case {
        int r1, r2, r3, w1, w2, w3;
    };
    for (const Case& c : {Case{-1, 30, 60, 0, 30, 60}, Case{40, 30, 60, 29, 30, 60},
                          Case{10, 70, 60, 10, 59, 60}, Case{30, 30, 60, 30, 31, 60}}) {
        d.range1 = c.r1;
        d.range2 = c.r2;
        d.range3 = c.r3;
        d.RangeChange();
        EXPECT_EQ(d.range1, c.w1) << c.r1 << " " << c.r2 << " " << c.r3;
        EXPECT_EQ(d.range2, c.w2) << c.r1 << " " << c.r2 << " " << c.r3;
        EXPECT_EQ(d.range3, c.w3) << c.r1 << " " << c.r2 << " " << c.r3;
    }
}

TEST(MiniGame2Data, CheckNamesTheBadValue) {
    EXPECT_EQ(MiniGame2Data{}.Check(), "");
    MiniGame2Data d;
    d.beatRefleshTimeList.clear();
    EXPECT_EQ(d.Check(), "beatRefleshTimeList");
    d = {};
    d.beatRefleshTimeList[0].beatTimeData.push_back({3, {0, 0, 2}});
    EXPECT_EQ(d.Check(), "beatRefleshTimeList x");
    d = {};
    d.range1 = 50;
    EXPECT_EQ(d.Check(), "range1..range3");
}

}  // namespace
