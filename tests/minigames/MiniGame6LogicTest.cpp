// The power game's rules (game 7): the swing, angle truncation and the band lookup (band 0 and no
// band), a press that times out as power 0, the holds that ignore presses, the turn ranks at their
// inclusive lines, X counted as B in the final grade, the poses, and the tuning check.

#include <gtest/gtest.h>

#include "minigames/MiniGame6Logic.h"

namespace {

using GS = MiniGame6Logic::GameState;

// Bands (0, 30, 5) and (31, 60, 10); one turn per role, two presses each, 2 s per press; target
// 10 with B at +0, A at +5, S at +10.
MiniGame6Data Tuning() {
    MiniGame6Data d;
    d.maxAngle = 90;
    d.arrowSpeed = 90;  // a sweep a second
    d.angleData = {{0, 30, 5}, {31, 60, 10}};
    d.turnData = {{10, 2, 2, {0, 5, 10}}, {10, 2, 2, {0, 5, 10}}, {10, 2, 2, {0, 5, 10}}};
    return d;
}

struct Game {
    MiniGame6Logic logic;
    int ends = 0;
    int grade = -9;
    bool win = false;
    std::vector<int> ranks;
    explicit Game(MiniGame6Data d = Tuning()) : logic(std::move(d)) {
        logic.onEnd = [this](bool w, int g) {
            ++ends;
            win = w;
            grade = g;
        };
        logic.onRank = [this](int, int r) { ranks.push_back(r); };
        logic.OnStartClick();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) logic.Update(0.01f);
    }
    // Presses once the arrow has swung `seconds` from 0, then waits out the hold.
    void PressAfter(float seconds) {
        Run(seconds);
        EXPECT_TRUE(logic.Press());
        Run(logic.clickTimeLeft > 0 ? MiniGame6Logic::kPressHold : MiniGame6Logic::kTurnHold);
    }
};

TEST(MiniGame6Logic, AnglesAreTruncatedIntoTheirBandsAndOutsideEveryBandGiveNothing) {
    MiniGame6Logic logic(Tuning());
    EXPECT_EQ(logic.PowerAt(0), 5) << "band 0 holds angle 0";
    EXPECT_EQ(logic.PowerAt(30.9f), 5) << "30.9 counts as 30";
    EXPECT_EQ(logic.PowerAt(31), 10);
    EXPECT_EQ(logic.PowerAt(60.99f), 10);
    EXPECT_EQ(logic.PowerAt(61), 0) << "no band";

    // The arrow sweeps up to maxAngle, turns and comes back; it is centred on the dial.
    Game g;
    g.Run(0.5f);
    EXPECT_NEAR(g.logic.curAngle, 45, 0.5f);
    EXPECT_NEAR(g.logic.ArrowRotation(), 0, 0.5f);
    g.Run(0.6f);
    EXPECT_EQ(g.logic.dir, -1);
    EXPECT_NEAR(g.logic.curAngle, 81, 1.f);
}

TEST(MiniGame6Logic, APressTakesItsBandsPowerAndATimeOutCountsAsNothing) {
    Game g;
    g.PressAfter(0.5f);  // 45 degrees
    EXPECT_EQ(g.logic.powerCount, 10);
    EXPECT_EQ(g.logic.clickTimeLeft, 1);
    EXPECT_EQ(g.logic.spineClip, "get_luo") << "above goRange of the target";
    // No press: 2 s later the time runs out, a miss of 0 that uses the turn's last press.
    g.Run(2.05f);
    EXPECT_EQ(g.logic.powerCount, 10);
    EXPECT_EQ(g.logic.clickTimeLeft, 0);
    ASSERT_EQ(g.ranks.size(), 1u);
    EXPECT_EQ(g.ranks[0], 0) << "exactly the target: B, and a win";
    EXPECT_EQ(g.logic.spineClip, "win_luo");
}

TEST(MiniGame6Logic, PressesDuringAHoldDoNothing) {
    Game g;
    g.Run(0.5f);
    EXPECT_TRUE(g.logic.Press());
    EXPECT_FALSE(g.logic.Press()) << "the 1.5 s hold";
    g.Run(1.45f);
    EXPECT_FALSE(g.logic.Press());
    g.Run(0.1f);
    EXPECT_EQ(g.logic.gameState, GS::GAMING);
    EXPECT_GT(g.logic.missTime, 1.8f) << "the press time starts again";
    EXPECT_TRUE(g.logic.Press());  // the turn's last press
    EXPECT_EQ(g.logic.curLevel, 0);
    g.Run(1.9f);
    EXPECT_FALSE(g.logic.Press()) << "the 2 s hold before the next turn";
    g.Run(0.2f);
    EXPECT_EQ(g.logic.curLevel, 1);
    EXPECT_EQ(g.logic.spineClip, "ready_dun");
    EXPECT_EQ(g.logic.powerCount, 0);
}

TEST(MiniGame6Logic, TurnRanksAtTheirInclusiveLinesAndTheLowestGradesTheGameXAsB) {
    MiniGame6Logic logic(Tuning());
    logic.OnStartClick();
    EXPECT_EQ(logic.GetRankLevel(9), MiniGame6Logic::kRankX);
    EXPECT_EQ(logic.GetRankLevel(10), 0);
    EXPECT_EQ(logic.GetRankLevel(14), 0);
    EXPECT_EQ(logic.GetRankLevel(15), 1);
    EXPECT_EQ(logic.GetRankLevel(20), 2);
    EXPECT_EQ(MiniGame6Logic::FinalGrade({2, 2, 2}), 2);
    EXPECT_EQ(MiniGame6Logic::FinalGrade({2, 1, 2}), 1);
    EXPECT_EQ(MiniGame6Logic::FinalGrade({2, MiniGame6Logic::kRankX, 2}), 0);

    // Three turns: S (10 + 10), X (nothing pressed), A (10 + 5): B, always a win, once.
    Game g;
    g.PressAfter(0.5f);
    g.PressAfter(0.5f);
    g.Run(2.05f + MiniGame6Logic::kPressHold + 2.05f + MiniGame6Logic::kTurnHold + 0.05f);
    g.PressAfter(0.5f);
    g.PressAfter(0.1f);
    EXPECT_EQ(g.ranks, (std::vector<int>{2, MiniGame6Logic::kRankX, 1}));
    g.Run(0.1f);
    EXPECT_EQ(g.ends, 1);
    EXPECT_TRUE(g.win);
    EXPECT_EQ(g.grade, 0);
    EXPECT_FALSE(g.logic.Press());
    g.Run(5);
    EXPECT_EQ(g.ends, 1) << "the end runs once";
}

TEST(MiniGame6Logic, PosesFollowTheSharesOfTheTarget) {
    MiniGame6Data t = Tuning();
    t.angleData = {{0, 90, 4}};
    t.turnData[0] = {10, 4, 2, {0, 5, 10}};
    t.loseRange = 0;
    t.goRange = 99;
    Game g(t);
    g.Run(2.1f);  // a time-out: 0 of 10
    EXPECT_EQ(g.logic.spineClip, "lose_luo") << "with loseRange 0 only at 0 or less";
    g.Run(MiniGame6Logic::kPressHold);
    g.PressAfter(0.2f);  // 4
    EXPECT_EQ(g.logic.spineClip, "go_luo");
    g.PressAfter(0.2f);  // 8
    g.Run(0.2f);
    g.logic.Press();  // 12: above 99 %
    EXPECT_EQ(g.logic.spineClip, "win_luo");
}

TEST(MiniGame6Logic, TheCheckNamesABadValue) {
    struct Case {
        const char* name;
        void (*spoil)(MiniGame6Data&);
    } cases[] = {
        {"maxTurn", [](MiniGame6Data& d) { d.maxTurn = 4; }},
        {"maxTurn", [](MiniGame6Data& d) { d.turnData.resize(2); }},
        {"turnData checkTime", [](MiniGame6Data& d) { d.turnData[1].checkTime = 0; }},
        {"turnData time", [](MiniGame6Data& d) { d.turnData[2].time = 0; }},
        {"maxAngle", [](MiniGame6Data& d) { d.maxAngle = 0; }},
        {"arrowSpeed", [](MiniGame6Data& d) { d.arrowSpeed = -1; }},
        {"angleData", [](MiniGame6Data& d) { d.angleData[0] = {40, 20, 5}; }},
        {"goRange", [](MiniGame6Data& d) { d.goRange = -5; }},
    };
    const MiniGame6Data good;
    EXPECT_EQ(good.Check(), "");
    EXPECT_EQ(&MiniGame6Data::Checked(good), &good);
    for (const Case& c : cases) {
        MiniGame6Data d;
        c.spoil(d);
        EXPECT_EQ(d.Check(), c.name);
        EXPECT_NE(&MiniGame6Data::Checked(d), &d);
    }
    // The shipped bands reach S, A and B: the centre band thrice is above the S line.
    MiniGame6Logic logic(good);
    logic.OnStartClick();
    const auto& turn = good.turnData[0];
    EXPECT_EQ(logic.GetRankLevel(turn.checkTime * logic.PowerAt(good.maxAngle / 2)), 2);
    EXPECT_EQ(logic.GetRankLevel(logic.PowerAt(90) + 2 * logic.PowerAt(65)), 1);
    EXPECT_EQ(logic.GetRankLevel(3 * logic.PowerAt(65)), 0);
}

}  // namespace
