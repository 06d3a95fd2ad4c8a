// The peek game's rules (game 12): the drag limit, the whole-second sum on a driven clock and its
// cap at 5 with part two 2 s later, the catch (input refused, no time added, the banner once), a new
// peek caught by a pending check, the grade and the badge at their lines, the wrong answer.

#include <gtest/gtest.h>

#include <vector>

#include "minigames/LongPressBtn.h"

namespace {

struct Game {
    double now = 100;  // the driven monotonic clock
    LongPressBtn press{{2, 4, 0}, [this] { return now; }};
    std::vector<bool> caught;
    std::vector<std::string> sounds;
    Game() {
        press.onCaught = [this](bool wrong) { caught.push_back(wrong); };
        press.onSound = [this](const std::string& s) { sounds.push_back(s); };
    }
    void Run(double seconds, float dt = 1.f / 60) {
        for (double t = 0; t < seconds - dt / 2; t += dt) {
            now += dt;
            press.Update(dt);
        }
    }
    // Presses, drags to the limit, holds for `seconds`, releases.
    void Peek(double seconds) {
        press.PointerDown(400);
        press.PointerMove(300);
        Run(seconds);
        press.PointerUp();
    }
};

TEST(LongPressBtn, TheTargetStaysWithinTheLimitAndOnlyTheLimitStartsAPeek) {
    struct Case {
        float dx, targetX;
        bool peek;
    } cases[] = {{100, 70, false}, {-50, -50, false}, {-69, -69, false}, {-71, -70, true}, {-300, -70, true}};
    for (const auto& c : cases) {
        Game g;
        g.press.PointerDown(400);
        g.press.PointerMove(400 + c.dx);
        EXPECT_FLOAT_EQ(g.press.targetX, c.targetX) << c.dx;
        EXPECT_EQ(g.press.isPeeping, c.peek) << c.dx;
        EXPECT_LE(g.press.per, 1.f);
        g.Run(1.5);
        g.press.PointerUp();
        EXPECT_FLOAT_EQ(g.press.targetX, 0);
        EXPECT_EQ(g.press.totalPeepingTime, c.peek ? 1 : 0) << c.dx;
    }
}

TEST(LongPressBtn, SafePeeksAddTheirWholeSecondsAndTheTotalStopsAtFive) {
    Game g;
    g.Peek(0.8);
    EXPECT_EQ(g.press.totalPeepingTime, 0);  // under a second adds nothing
    g.Run(3);                                // the pending check finds no peek
    EXPECT_EQ(g.press.ataoClip, "map2faxian3");
    for (int i = 0; i < 2; ++i) {
        g.Peek(2);
        g.Run(1);
    }
    EXPECT_EQ(g.press.totalPeepingTime, 4);
    EXPECT_FALSE(g.press.isSecondPart);
    g.Peek(2);
    EXPECT_EQ(g.press.totalPeepingTime, 5);  // 6 capped at 5
    EXPECT_TRUE(g.press.isSecondPart);
    EXPECT_TRUE(g.press.talkShown);
    g.Run(1.9);
    EXPECT_FALSE(g.press.partTwo);
    g.Run(0.2);
    EXPECT_TRUE(g.press.partTwo);
    g.press.PointerDown(400);  // part one is over
    g.press.PointerMove(200);
    EXPECT_FALSE(g.press.isPeeping);
    EXPECT_TRUE(g.caught.empty());
}

TEST(LongPressBtn, APeekHeldThroughTheCheckIsCaughtOnceAndInputIsRefused) {
    Game g;
    g.press.PointerDown(400);
    g.press.PointerMove(300);
    g.Run(0.6);
    EXPECT_EQ(g.press.ataoClip, "map2faxian1");
    g.Run(1.0);
    EXPECT_EQ(g.press.ataoClip, "map2faxian2");
    g.Run(1.0);
    EXPECT_TRUE(g.press.isFail);
    EXPECT_EQ(g.press.ataoClip, "map2end");
    EXPECT_EQ(g.sounds, (std::vector<std::string>{"Sound200203", "Sound200204"}));
    g.press.PointerUp();
    EXPECT_EQ(g.press.totalPeepingTime, 0);  // no time for a caught peek
    g.press.PointerDown(400);
    EXPECT_FALSE(g.press.isMouseDown);
    g.Run(1.3);  // the banner 1.5 s after the check
    EXPECT_TRUE(g.caught.empty());
    g.Run(0.3);
    EXPECT_EQ(g.caught, std::vector<bool>{false});
    g.Run(5);
    EXPECT_EQ(g.caught.size(), 1u);
    EXPECT_FALSE(g.press.AnswerWrong());
}

TEST(LongPressBtn, ANewPeekBeforeThePendingCheckIsCaught) {
    Game g;
    g.Peek(0.6);  // the turn has begun
    g.Run(0.4);
    g.press.PointerDown(400);
    g.press.PointerMove(300);
    g.Run(1.6);  // the check falls 2.5 s after the first peek began
    EXPECT_TRUE(g.press.isFail);
}

TEST(LongPressBtn, TheGradeAndTheBadgeAtTheirLines) {
    struct Case {
        int total, grade, badge;
    } cases[] = {{0, 0, 0}, {2, 0, 1}, {3, 1, 1}, {4, 1, 2}, {5, 2, 2}};
    for (const auto& c : cases) {
        Game g;
        g.press.totalPeepingTime = c.total;
        EXPECT_EQ(g.press.GetScoreLevel(), c.grade) << c.total;
    }
    Game g;
    std::vector<int> lit;
    g.press.onBadge = [&](int level) { lit.push_back(level); };
    g.Peek(2.1);  // 2: the badge A, the grade B
    EXPECT_EQ(g.press.BadgeLevel(), 1);
    EXPECT_EQ(g.press.GetScoreLevel(), 0);
    EXPECT_EQ(lit, std::vector<int>{1});
    // A win always carries five seconds: its grade by the tuning's lines.
    struct Tuning {
        engine::Vec3 lines;
        int grade;
    } tunings[] = {{{5, 6, 0}, 0}, {{2, 5, 0}, 1}, {{2, 4, 0}, 2}};
    for (const auto& t : tunings) {
        LongPressBtn p(t.lines, [] { return 0.0; });
        p.totalPeepingTime = 5;
        EXPECT_EQ(p.GetScoreLevel(), t.grade);
    }
}

TEST(LongPressBtn, AWrongAnswerTurnsTheWatcherAndEndsAsACatch) {
    Game g;
    EXPECT_FALSE(g.press.AnswerWrong());  // only in part two
    for (int i = 0; i < 3; ++i) {
        g.Peek(2);
        g.Run(1);
    }
    g.Run(1.5);
    ASSERT_TRUE(g.press.partTwo);
    EXPECT_TRUE(g.press.AnswerWrong());
    EXPECT_FALSE(g.press.AnswerWrong());
    EXPECT_EQ(g.press.ataoClip, "map2faxian2");
    g.Run(1.05);
    EXPECT_TRUE(g.press.isFail);
    g.Run(1.5);
    EXPECT_EQ(g.caught, std::vector<bool>{true});
}

}  // namespace
