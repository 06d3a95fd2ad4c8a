// The arrows game's rules (game 4): the stage rank by the share of the input time left (single
// precision against double lines), the stage timings, wrong taps and time-outs, ignored taps, the
// final grade, a stage without a row, and the tuning check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "minigames/MiniGame3Logic.h"

namespace {

using Rank = MiniGame3Logic::Rank;
using GS = MiniGame3Logic::GameState;

MiniGame3Data Tuning(int stages = 2, int arrows = 3) {
    MiniGame3Data d;
    d.maxLevel = stages;
    d.levelBeatData.clear();
    for (int i = 0; i < stages; ++i) d.levelBeatData.push_back({i + 1, arrows, 1.0f, 5.0f});
    d.answerClipTime = 1.0f;
    return d;
}

struct Game {
    MiniGame3Logic logic;
    std::vector<Rank> ranks;
    std::vector<std::string> sounds;
    int ends = 0, grade = -1;
    explicit Game(MiniGame3Data d, uint64_t seed = 7) : logic(std::move(d), seed) {
        logic.onStageEnd = [this](int, Rank r) { ranks.push_back(r); };
        logic.onEnd = [this](int g) {
            ++ends;
            grade = g;
        };
        logic.onSound = [this](const std::string& s) { sounds.push_back(s); };
    }
    void Run(float seconds, float dt = 0.01f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) logic.Update(dt);
    }
    // Runs until the input countdown starts (within `limit` seconds).
    void ToInput(float limit = 10) {
        for (float t = 0; t < limit && logic.inputMax <= 0; t += 0.01f) logic.Update(0.01f);
    }
    // The input row index of the next right arrow, or of a wrong one.
    int Index(bool right) const {
        auto want = logic.beatTypeList[logic.touchBeatTypeList.size()];
        for (size_t i = 0; i < logic.inputRow.size(); ++i)
            if (logic.inputRow[i].canTouch && (logic.inputRow[i].type == want) == right) return static_cast<int>(i);
        return -1;
    }
    void AnswerRight() {
        while (logic.gameState == GS::INPUTBEAT) logic.Tap(Index(true));
    }
};

TEST(MiniGame3Logic, TheRankIsTheShareOfInputTimeLeftInSinglePrecisionAgainstInclusiveLines) {
    struct Case {
        int range1, range2;
        float left, time;
        Rank rank;
    };
    for (const Case& c : {Case{70, 35, 3.5f, 5, Rank::A},  // 0.7f lies just below 0.7
                          Case{50, 20, 2.5f, 5, Rank::S},  // 0.5f is exactly 0.5: inclusive
                          Case{70, 35, 5, 5, Rank::S}, Case{70, 40, 2, 5, Rank::A},
                          Case{70, 40, 1.99f, 5, Rank::B}, Case{70, 35, 0, 5, Rank::B}}) {
        MiniGame3Data d = Tuning();
        d.range1 = c.range1;
        d.range2 = c.range2;
        MiniGame3Logic logic(d);
        EXPECT_EQ(logic.CheckRank(c.left, c.time), c.rank) << c.range1 << " " << c.left;
    }
}

TEST(MiniGame3Logic, AStageShowsItsArrowsThenTakesTheShuffledAnswerOnTheRowTimings) {
    Game g(Tuning(1, 4));
    g.logic.ShowBeat();
    ASSERT_EQ(g.logic.beatTypeList.size(), 4u);
    // The viewing countdown starts once the last arrow is in: 0.5 + 3 x 0.2 s.
    g.Run(1.09f);
    EXPECT_EQ(g.logic.viewingMax, 0);
    g.Run(0.02f);
    EXPECT_EQ(g.logic.viewingMax, 1.0f);
    EXPECT_EQ(g.logic.Tap(0), false);  // nothing to tap while the arrows are shown
    g.Run(1.0f);                       // the viewing time
    g.Run(MiniGame3Logic::HideSeconds(4) - 0.02f);
    EXPECT_EQ(g.logic.gameState, GS::SHOWBEAT);
    g.Run(0.04f);
    EXPECT_EQ(g.logic.gameState, GS::INPUTBEAT);
    // The input row holds the sequence's arrows, repeats included, in some order.
    std::vector<int> seq, row;
    for (auto t : g.logic.beatTypeList) seq.push_back(static_cast<int>(t));
    for (const auto& b : g.logic.inputRow) row.push_back(static_cast<int>(b.type));
    std::sort(seq.begin(), seq.end());
    std::sort(row.begin(), row.end());
    EXPECT_EQ(seq, row);
    g.ToInput();
    EXPECT_EQ(g.logic.inputMax, 5.0f);
    g.Run(0.5f);
    g.AnswerRight();  // 4.5 s of 5 left: S
    EXPECT_EQ(g.ranks, (std::vector<Rank>{Rank::S}));
    EXPECT_EQ(g.logic.niuClip, "R1win");
    EXPECT_EQ(g.sounds.back(), "BeatClick");
}

TEST(MiniGame3Logic, AWrongTapOrTheTimeRunningOutEndsTheStageWithX) {
    {  // wrong tap: at once, "BeatMiss", the untapped arrows stay until the answer ends
        std::unique_ptr<Game> g;
        int wrong = -1;
        for (uint64_t seed = 1; wrong < 0 && seed < 50; ++seed) {  // a sequence with two directions
            g = std::make_unique<Game>(Tuning(1, 3), seed);
            g->logic.ShowBeat();
            g->ToInput();
            wrong = g->Index(false);
        }
        ASSERT_GE(wrong, 0);
        EXPECT_TRUE(g->logic.Tap(wrong));
        EXPECT_EQ(g->ranks, (std::vector<Rank>{Rank::X}));
        EXPECT_EQ(g->logic.niuClip, "R1fail");
        EXPECT_NE(std::find(g->sounds.begin(), g->sounds.end(), "BeatMiss"), g->sounds.end());
        EXPECT_EQ(g->logic.inputRow.size(), 3u);
        EXPECT_FALSE(g->logic.Tap(g->Index(true)));  // the stage is over
        g->Run(1.05f);
        EXPECT_EQ(g->ends, 1);
        EXPECT_EQ(g->grade, 0);
    }
    {  // time-out: the arrows shrink away one after another, then X
        Game g(Tuning(1, 3));
        g.logic.ShowBeat();
        g.ToInput();
        g.Run(5.02f);
        EXPECT_TRUE(g.ranks.empty());
        EXPECT_FALSE(g.logic.Tap(0));  // no arrow takes a tap any more
        g.Run(MiniGame3Logic::HideSeconds(3));
        EXPECT_EQ(g.ranks, (std::vector<Rank>{Rank::X}));
        EXPECT_EQ(g.logic.niuClip, "R1fail");
    }
}

TEST(MiniGame3Logic, TapsOutsideTheInputAndASecondTapOnAnArrowAreIgnored) {
    Game g(Tuning(1, 3));
    EXPECT_FALSE(g.logic.Tap(0));  // before the first stage
    g.logic.ShowBeat();
    g.ToInput();
    int right = g.Index(true);
    EXPECT_TRUE(g.logic.Tap(right));
    EXPECT_FALSE(g.logic.Tap(right));
    EXPECT_FALSE(g.logic.Tap(99));
    EXPECT_EQ(g.logic.touchBeatTypeList.size(), 1u);
    g.logic.PauseGame(true);
    EXPECT_FALSE(g.logic.Tap(g.Index(true)));
    float left = g.logic.curInputTime;
    g.Run(1);
    EXPECT_EQ(g.logic.curInputTime, left);  // paused: the countdown stands
    g.logic.PauseGame(false);
    EXPECT_EQ(g.logic.gameState, GS::INPUTBEAT);
}

TEST(MiniGame3Logic, AFullAnswerBeforeTheCountdownStartsEndsTheStageOnce) {
    Game g(Tuning(2, 2));
    g.logic.ShowBeat();
    while (g.logic.gameState != GS::INPUTBEAT) g.Run(0.01f);
    g.Run(0.05f);
    g.AnswerRight();  // before the input countdown started: all of its time left
    EXPECT_EQ(g.ranks, (std::vector<Rank>{Rank::S}));
    g.Run(0.9f);
    EXPECT_EQ(g.ranks.size(), 1u);  // no countdown starts for the finished stage
    EXPECT_EQ(g.logic.inputMax, 0);
}

TEST(MiniGame3Logic, TheGradeIsTheLowestStageRankWithXAsBAndTheResultComesOnce) {
    struct Case {
        std::vector<float> answerAfter;  // seconds into each input countdown; < 0: a wrong tap
        int grade;
    };
    for (const Case& c : {Case{{0.1f, 0.1f, 0.1f}, 2}, Case{{0.1f, 2.0f, 0.1f}, 1},
                          Case{{0.1f, -1, 0.1f}, 0}, Case{{4.0f, 0.1f, 0.1f}, 0}}) {
        for (uint64_t seed = 1;; ++seed) {
            Game g(Tuning(3, 3), seed);
            g.logic.ShowBeat();
            bool ok = true;
            for (float after : c.answerAfter) {
                g.ToInput();
                g.Run(std::max(after, 0.f));
                if (after < 0) {
                    int wrong = g.Index(false);
                    if (wrong < 0) {
                        ok = false;
                        break;
                    }
                    g.logic.Tap(wrong);
                } else {
                    g.AnswerRight();
                }
                g.Run(1.05f);
            }
            if (!ok) continue;  // this seed's stage had one direction only
            EXPECT_EQ(g.ends, 1);
            EXPECT_EQ(g.grade, c.grade);
            EXPECT_TRUE(g.logic.ended);
            g.Run(5);
            EXPECT_EQ(g.ends, 1);
            break;
        }
    }
}

TEST(MiniGame3Logic, AStageWithoutARowLogsItsIndexAndNothingMoreStarts) {
    MiniGame3Data d = Tuning(1, 2);
    d.maxLevel = 3;
    Game g(d);
    engine::LogCapture log;
    g.logic.ShowBeat();
    g.ToInput();
    g.AnswerRight();
    g.Run(1.05f);
    EXPECT_EQ(g.logic.curLevel, 1);
    EXPECT_TRUE(g.logic.stalled);
    EXPECT_TRUE(log.Contains("找不到等级音符数量数据1"));
    g.Run(20);
    EXPECT_EQ(g.ends, 0);
    EXPECT_EQ(g.ranks.size(), 1u);
}

TEST(MiniGame3Data, CheckNamesTheFirstBadValueAndTheEditingRuleMendsTheLines) {
    EXPECT_EQ(MiniGame3Data{}.Check(), "");
    struct Case {
        void (*edit)(MiniGame3Data&);
        const char* name;
    };
    for (const Case& c : {Case{[](MiniGame3Data& d) { d.maxLevel = 0; }, "maxLevel"},
                          Case{[](MiniGame3Data& d) { d.range2 = d.range1; }, "range2"},
                          Case{[](MiniGame3Data& d) { d.range1 = 101; }, "range1"},
                          Case{[](MiniGame3Data& d) { d.levelBeatData.clear(); }, "levelBeatData"},
                          Case{[](MiniGame3Data& d) { d.levelBeatData[1].levelBeatNum = 0; }, "levelBeatData levelBeatNum"},
                          Case{[](MiniGame3Data& d) { d.levelBeatData[0].inputTime = std::nanf(""); },
                               "levelBeatData inputTime"},
                          Case{[](MiniGame3Data& d) { d.levelBeatData[0].viewingTime = 0; }, "levelBeatData viewingTime"}}) {
        MiniGame3Data d;
        c.edit(d);
        EXPECT_EQ(d.Check(), c.name);
    }
    MiniGame3Data d;
    d.range1 = 1;
    d.range2 = 0;
    d.range3 = 5;
    d.levelBeatData[2].level = 9;
    d.RangeChange();
    EXPECT_EQ(d.range1, 2);
    EXPECT_EQ(d.range2, 1);
    EXPECT_EQ(d.range3, 0);
    EXPECT_EQ(d.levelBeatData[2].level, 3);
}

}  // namespace
