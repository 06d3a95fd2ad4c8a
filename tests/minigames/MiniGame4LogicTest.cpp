// The lanes game's rules (game 5): the tap window and the miss line, hit, combo and miss points,
// the grade lines, the win at time-up, the spawn schedule, the lane characters' idle timing, the
// screen factor, the sprite-number text and the tuning check.

#include <gtest/gtest.h>

#include "minigames/MiniGame4Logic.h"

namespace {

using Line = MiniGame4Logic::BeatLine;

// Lanes 100 units long crossed in 1 s; taps count from 20 above the end, misses 10 below it.
MiniGame4Data Tuning() {
    MiniGame4Data d;
    d.gameTime = 30;
    d.laneBeginY = 100;
    d.laneEndY = 0;
    d.idleTime = 1;
    d.reactionTime = 0.5f;
    d.touchOffset = {-20, 10};
    d.passScore = 10;
    d.comboScore = 30;
    d.comboTime = 5;
    d.missScore = -7;
    d.winScore = 100;
    d.scoreLine = {150, 300};
    d.refleshBeatData = {{10, 2}, {20, 1}};
    return d;
}

struct Game {
    MiniGame4Logic logic;
    int ends = 0;
    bool win = false;
    int grade = -1;
    std::vector<MiniGame4Logic::Popup> popups;
    explicit Game(MiniGame4Data d = Tuning(), int width = 720) : logic(std::move(d), width) {
        logic.onEnd = [this](bool w, int g) {
            ++ends;
            win = w;
            grade = g;
        };
        logic.onPopup = [this](const MiniGame4Logic::Popup& p) { popups.push_back(p); };
        logic.OnBegin();
        logic.curRefleshBeatTime = 1e9f;  // items only where a test puts them
    }
    void Run(float seconds, float dt = 0.01f) {
        for (float t = 0; t < seconds - dt / 2; t += dt) logic.Update(dt);
    }
    int Beat(Line l) {
        logic.AddNewBeat(l);
        return logic.lanes[static_cast<size_t>(l)].beats.back().id;
    }
    // An item brought into the tap window and tapped.
    bool Hit(Line l = Line::LEFT) {
        int id = Beat(l);
        Run(0.85f);
        return logic.OnTouch(id);
    }
};

TEST(MiniGame4Logic, AGradeNeedsAScoreStrictlyAboveItsLine) {
    struct Case {
        int score, grade;
    } cases[] = {{-50, 0}, {150, 0}, {151, 1}, {300, 1}, {301, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(MiniGame4Logic::CheckScoreLevel(c.score, {150, 300}), c.grade) << c.score;
}

TEST(MiniGame4Logic, ATapCountsOnlyInsideTheWindowNearTheLanesEnd) {
    Game g;
    int id = g.Beat(Line::MIDDLE);
    g.Run(0.5f);  // y 50: above the window
    EXPECT_FALSE(g.logic.OnTouch(id));
    ASSERT_EQ(g.logic.lanes[1].beats.size(), 1u);  // still moving
    EXPECT_EQ(g.logic.score, 0);
    g.Run(0.35f);  // y 15
    float y = g.logic.lanes[1].beats.front().y;
    EXPECT_TRUE(g.logic.OnTouch(id));
    EXPECT_FALSE(g.logic.OnTouch(id));  // a second tap does nothing
    EXPECT_EQ(g.logic.score, 10);
    EXPECT_TRUE(g.logic.lanes[1].beats.empty());
    ASSERT_EQ(g.logic.dying.size(), 1u);  // stops where it was tapped
    EXPECT_FLOAT_EQ(g.logic.dying[0].y, y);
    EXPECT_EQ(g.logic.lanes[1].clip, "win");
    EXPECT_EQ(g.logic.girlClip, "book");
    g.Run(0.6f);
    EXPECT_TRUE(g.logic.dying.empty());
    EXPECT_EQ(g.logic.girlClip, "idle");
}

TEST(MiniGame4Logic, AnItemPastTheMissLineIsMissedAndNegativeMissesGoBelowZero) {
    Game g;
    g.Beat(Line::RIGHT);
    g.Run(1.05f);  // y -5: not yet missed
    EXPECT_EQ(g.logic.lanes[2].beats.size(), 1u);
    g.Run(0.1f);
    EXPECT_TRUE(g.logic.lanes[2].beats.empty());
    EXPECT_EQ(g.logic.score, -7);
    EXPECT_EQ(g.logic.lanes[2].clip, "lose");
    EXPECT_EQ(g.logic.girlClip, "idle");  // the girl answers hits only
    ASSERT_EQ(g.popups.size(), 1u);
    EXPECT_EQ(g.popups[0].sheet, "jian");
    EXPECT_EQ(g.logic.scoreLevel, 0);

    MiniGame4Data quiet = Tuning();
    quiet.missScore = 0;  // no floating number for a zero miss
    Game q(quiet);
    q.Beat(Line::LEFT);
    q.Run(1.2f);
    EXPECT_TRUE(q.popups.empty());
}

TEST(MiniGame4Logic, TheComboStartsAtHitNumberComboTimeAndAMissResetsTheRun) {
    Game g;
    std::vector<int> scores;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(g.Hit());
        scores.push_back(g.logic.score);
    }
    EXPECT_EQ(scores, (std::vector<int>{10, 20, 30, 40, 70, 100}));
    std::vector<std::string> combos;
    for (const auto& p : g.popups)
        if (p.sheet == "combo") combos.push_back(p.text);
    ASSERT_EQ(combos.size(), 2u);
    EXPECT_EQ(combos[0], MiniGame4Logic::GetTextMeshPro(1, "combo"));  // the fifth hit shows 1
    EXPECT_EQ(combos[1], MiniGame4Logic::GetTextMeshPro(2, "combo"));
    g.Beat(Line::LEFT);
    g.Run(1.2f);  // a miss
    EXPECT_EQ(g.logic.passTime, 0);
    ASSERT_TRUE(g.Hit());
    EXPECT_EQ(g.logic.score, 100 - 7 + 10);
}

TEST(MiniGame4Logic, TimeUpEndsOnceAndAScoreEqualToTheWinScoreWins) {
    struct Case {
        int hits;  // passScore 10 each, comboTime out of reach
        bool win;
    } cases[] = {{10, true}, {9, false}};
    for (const auto& c : cases) {
        MiniGame4Data d = Tuning();
        d.comboTime = 100;
        d.missScore = 0;  // the item left in the lane falls past without changing the score
        Game g(d);
        for (int i = 0; i < c.hits; ++i) ASSERT_TRUE(g.Hit());
        int id = g.Beat(Line::LEFT);
        g.Run(30);
        EXPECT_EQ(g.ends, 1) << c.hits;
        EXPECT_EQ(g.win, c.win) << c.hits;
        EXPECT_EQ(g.grade, 0);
        EXPECT_EQ(g.logic.gameState, MiniGame4Logic::GameState::PAUSE);
        EXPECT_FALSE(g.logic.OnTouch(id));  // nothing counts after the end
        g.Run(5);
        EXPECT_EQ(g.ends, 1);
    }
}

TEST(MiniGame4Logic, APauseStopsTheClockAndTheItems) {
    Game g;
    g.Beat(Line::LEFT);
    g.Run(0.2f);
    g.logic.PauseGame(true);
    float y = g.logic.lanes[0].beats.front().y, left = g.logic.gameTime;
    g.Run(5);
    EXPECT_FLOAT_EQ(g.logic.lanes[0].beats.front().y, y);
    EXPECT_FLOAT_EQ(g.logic.gameTime, left);
    g.logic.PauseGame(false);
    EXPECT_EQ(g.logic.gameState, MiniGame4Logic::GameState::GAMING);
}

TEST(MiniGame4Logic, ItemsComeOneSecondInThenByTheScheduleAndTheLastIntervalPastItsEnd) {
    MiniGame4Logic logic(Tuning());
    // elapsed -> interval: the first row whose mark is at or past it, else the last row's.
    struct Case {
        float elapsed, interval;
    } cases[] = {{0, 2}, {10, 2}, {10.01f, 1}, {20, 1}, {25, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(logic.NextInterval(c.elapsed), c.interval) << c.elapsed;

    MiniGame4Data d = Tuning();
    d.gameTime = 40;
    d.refleshBeatData = {{5, 2}, {10, 0.5f}};
    MiniGame4Logic g(d);
    g.OnBegin();
    // Runs `frames` frames of 10 ms, then probes the next item id (each probe takes one id).
    auto probe = [&](int frames) {
        for (int i = 0; i < frames; ++i) g.Update(0.01f);
        g.AddNewBeat(Line::LEFT);
        return g.lanes[0].beats.back().id;
    };
    EXPECT_EQ(probe(95), 1);   // nothing before 1 s
    EXPECT_EQ(probe(10), 3);   // the first item at 1 s
    int at30 = probe(2895);    // 30 s
    int at40 = probe(999);     // just before the end: ten seconds past the last mark
    EXPECT_NEAR(at40 - at30 - 1, 20, 1);
    EXPECT_FALSE(g.ended);
}

TEST(MiniGame4Logic, TheIdleIsStretchedToTheItemsArrivalAndWaitsForAWinOrLose) {
    Game g;
    g.Beat(Line::LEFT);
    EXPECT_FLOAT_EQ(g.logic.lanes[0].timeScale, 1);  // from the lane's begin: exactly idleTime
    g.Run(0.85f);
    ASSERT_TRUE(g.logic.OnTouch(g.logic.lanes[0].beats.front().id));
    EXPECT_EQ(g.logic.lanes[0].clip, "win");
    g.Beat(Line::LEFT);  // into an empty lane still playing "win"
    EXPECT_TRUE(g.logic.lanes[0].syncPending);
    EXPECT_FLOAT_EQ(g.logic.lanes[0].timeScale, 1);
    g.Run(0.52f);  // "win" ended with the item about 50 units from the end
    EXPECT_FALSE(g.logic.lanes[0].syncPending);
    EXPECT_EQ(g.logic.lanes[0].clip, "idle");
    EXPECT_NEAR(g.logic.lanes[0].timeScale, 2, 0.1f);  // the 1 s idle played in about 0.5 s

    Game empty;
    ASSERT_TRUE(empty.Hit(Line::RIGHT));
    empty.Run(0.6f);  // nothing more in the lane: idle, frozen
    EXPECT_EQ(empty.logic.lanes[2].clip, "idle");
    EXPECT_TRUE(empty.logic.lanes[2].frozen);
}

TEST(MiniGame4Logic, TheSpeedFactorIsTheWholeNumberOf720PixelWidths) {
    struct Case {
        int width, k;
        float worldSpeed;
    } cases[] = {{720, 1, 100}, {1080, 1, 100}, {1439, 1, 100}, {1440, 2, 200}, {480, 1, 100}};
    for (const auto& c : cases) {
        Game g(Tuning(), c.width);
        EXPECT_EQ(g.logic.K(), c.k) << c.width;
        g.Beat(Line::LEFT);
        EXPECT_FLOAT_EQ(g.logic.lanes[0].beats.front().speed, c.worldSpeed) << c.width;
    }
}

TEST(MiniGame4Logic, SpriteTextsNameOneSpritePerCharacter) {
    EXPECT_EQ(MiniGame4Logic::GetTextMeshPro(-12, "jian"),
              "<sprite=\"jian\" name=\"-\"><sprite=\"jian\" name=\"1\"><sprite=\"jian\" name=\"2\">");
    EXPECT_EQ(MiniGame4Logic::GetTextMeshPro("+5", "jia"), "<sprite=\"jia\" name=\"+\"><sprite=\"jia\" name=\"5\">");
    EXPECT_EQ(MiniGame4Logic::GetTextMeshPro("", "jia"), "");
}

TEST(MiniGame4Data, CheckNamesTheFirstBadValue) {
    EXPECT_EQ(MiniGame4Data{}.Check(), "");
    struct Case {
        void (*edit)(MiniGame4Data&);
        const char* name;
    } cases[] = {
        {[](MiniGame4Data& d) { d.gameTime = 0; }, "gameTime"},
        {[](MiniGame4Data& d) { d.touchOffset = {40, 10}; }, "touchOffset"},
        {[](MiniGame4Data& d) { d.comboTime = 0; }, "comboTime"},
        {[](MiniGame4Data& d) { d.scoreLine = {300, 100}; }, "scoreLine"},
        {[](MiniGame4Data& d) { d.refleshBeatData.clear(); }, "refleshBeatData"},
        {[](MiniGame4Data& d) { d.refleshBeatData = {{10, 1}, {5, 1}}; }, "refleshBeatData x"},
        {[](MiniGame4Data& d) { d.refleshBeatData = {{10, 0}}; }, "refleshBeatData y"},
        {[](MiniGame4Data& d) { d.laneEndY = d.laneBeginY; }, "laneBeginY"},
        {[](MiniGame4Data& d) { d.idleTime = 0; }, "idleTime"},
    };
    for (const auto& c : cases) {
        MiniGame4Data d;
        c.edit(d);
        EXPECT_EQ(d.Check(), c.name);
    }
}

}  // namespace

namespace {

// The shipped tuning wins at every grade: the win score is within B's scores (at most the A line).
TEST(MiniGame4Shipped, EveryGradeCanBeAWin) {
    const MiniGame4Data shipped;
    ASSERT_TRUE(shipped.Check().empty());
    EXPECT_LE(shipped.winScore, shipped.scoreLine.x);
    EXPECT_EQ(MiniGame4Logic::CheckScoreLevel(shipped.winScore, shipped.scoreLine), 0);
}

}  // namespace
