// The cats game's rules (game 6): cats against decoys, the combo's start and its reset, the floor
// at 0, the schedule row by elapsed play, the choice of boxes when few are closed, the boxes'
// open time and closing, the grade lines and the win at their edges, the end once, and the tuning
// check.

#include <gtest/gtest.h>

#include "minigames/MiniGame5Logic.h"

namespace {

using GS = MiniGame5Logic::GameState;

// One schedule row: every 2 s `open` boxes, the first `cats` of them cats, open for 1 to 1.1 s.
MiniGame5Data Tuning(int open = 1, int cats = 1) {
    MiniGame5Data d;
    d.gameTime = 30;
    d.passScore = 10;
    d.comboScore = 25;
    d.comboTime = 3;
    d.missScore = -15;
    d.winScore = 40;
    d.scoreLine = {60, 100};
    d.boxCount = 4;
    d.refleshBoxData = {{30, 2, {static_cast<float>(open), static_cast<float>(open)}, cats, {1, 1}}};
    return d;
}

struct Game {
    MiniGame5Logic logic;
    int ends = 0;
    bool win = false;
    int grade = -1;
    std::vector<MiniGame5Logic::Popup> popups;
    explicit Game(MiniGame5Data d = Tuning(), uint64_t seed = 3) : logic(std::move(d), seed) {
        logic.onEnd = [this](bool w, int g) {
            ++ends;
            win = w;
            grade = g;
        };
        logic.onPopup = [this](const MiniGame5Logic::Popup& p) { popups.push_back(p); };
        logic.OnStartClick();
    }
    // Runs to the next opening and taps every box that opened; the number of catches.
    int CatchNext() {
        for (int i = 0; i < 400 && OpenBoxes().empty(); ++i) logic.Update(0.01f);
        int caught = 0;
        for (int i : OpenBoxes()) caught += logic.TapBox(i) ? 1 : 0;
        return caught;
    }
    std::vector<int> OpenBoxes() const {
        std::vector<int> out;
        for (const auto& b : logic.boxes)
            if (b.inCatchTime) out.push_back(b.index);
        return out;
    }
};

TEST(MiniGame5Logic, CatsScoreAndRunIntoCombosADecoyCostsAndBreaksTheRun) {
    Game g;
    EXPECT_EQ(g.CatchNext(), 1);
    EXPECT_EQ(g.logic.score, 10);
    EXPECT_EQ(g.CatchNext(), 1);
    EXPECT_EQ(g.logic.score, 20);
    EXPECT_EQ(g.CatchNext(), 1);  // the third cat in a row: the first combo catch
    EXPECT_EQ(g.logic.score, 45);
    ASSERT_GE(g.popups.size(), 4u);
    EXPECT_EQ(g.popups.back().sheet, "combo");
    EXPECT_EQ(g.popups.back().box, -1);
    EXPECT_NE(g.popups.back().text.find("name=\"1\""), std::string::npos) << "combo count 1";
    EXPECT_EQ(g.logic.passTime, 3);

    // A cat left alone closes without cost and the run goes on.
    for (int i = 0; i < 400 && g.OpenBoxes().empty(); ++i) g.logic.Update(0.01f);
    for (int i = 0; i < 150; ++i) g.logic.Update(0.01f);
    EXPECT_TRUE(g.OpenBoxes().empty());
    EXPECT_EQ(g.logic.score, 45);
    EXPECT_EQ(g.logic.passTime, 3);
    EXPECT_EQ(g.CatchNext(), 1);
    EXPECT_EQ(g.logic.score, 70) << "still a combo catch";

    // A decoy: missScore, the run broken; the next cat is a plain catch again.
    Game d(Tuning(1, 0));
    d.logic.score = 70;
    d.logic.passTime = 4;
    EXPECT_EQ(d.CatchNext(), 1);
    EXPECT_EQ(d.logic.score, 55);
    EXPECT_EQ(d.logic.passTime, 0);
    EXPECT_EQ(d.popups.back().sheet, "jian");
}

TEST(MiniGame5Logic, TheScoreNeverDropsBelowZero) {
    MiniGame5Data t = Tuning(1, 0);
    t.missScore = -1000;
    Game g(t);
    g.logic.score = 5;
    EXPECT_EQ(g.CatchNext(), 1);
    EXPECT_EQ(g.logic.score, 0);
    EXPECT_EQ(g.CatchNext(), 1);
    EXPECT_EQ(g.logic.score, 0);
    EXPECT_EQ(g.logic.scoreLevel, 0);
}

TEST(MiniGame5Logic, TheRowIsTheFirstWhoseMarkIsAtOrPastTheElapsedPlay) {
    MiniGame5Data t = Tuning();
    t.refleshBoxData = {{10, 3, {1, 1}, 1, {1, 1}}, {20, 2, {2, 2}, 1, {1, 1}}, {25, 1.5f, {1, 1}, 0, {0.5f, 0.5f}}};
    MiniGame5Logic logic(t);
    EXPECT_FLOAT_EQ(logic.RowAt(0).refleshInterval, 3);
    EXPECT_FLOAT_EQ(logic.RowAt(10).refleshInterval, 3) << "a mark is inclusive";
    EXPECT_FLOAT_EQ(logic.RowAt(10.01f).refleshInterval, 2);
    EXPECT_FLOAT_EQ(logic.RowAt(25).refleshInterval, 1.5f);
    EXPECT_FLOAT_EQ(logic.RowAt(29).refleshInterval, 1.5f) << "past the last mark: the last row";

    // The first opening 1 s after the begin, then each by its row's interval.
    logic.OnStartClick();
    for (int i = 0; i < 99; ++i) logic.Update(0.01f);
    EXPECT_GT(logic.openInterval, 0);
    logic.Update(0.02f);
    EXPECT_FLOAT_EQ(logic.openInterval, 3);
}

TEST(MiniGame5Logic, AnOpeningTakesOnlyClosedBoxesAndItsFirstCanCatchHoldCats) {
    Game g(Tuning(3, 2));
    for (int i = 0; i < 101 && g.OpenBoxes().empty(); ++i) g.logic.Update(0.01f);
    std::vector<int> open = g.OpenBoxes();
    ASSERT_EQ(open.size(), 3u);
    int cats = 0;
    for (int i : open) cats += g.logic.boxes[static_cast<size_t>(i)].catId < 4 ? 1 : 0;
    EXPECT_EQ(cats, 2);
    // Three of four boxes open: asking for three more takes only the closed one.
    std::vector<int> more = g.logic.FindCanOpenList(3);
    ASSERT_EQ(more.size(), 1u);
    EXPECT_TRUE(g.logic.boxes[static_cast<size_t>(more[0])].isClose);
    EXPECT_TRUE(g.logic.FindCanOpenList(0).empty());
    EXPECT_TRUE(g.logic.FindCanOpenList(-2).empty());

    // A drawn count of 0 opens nothing and the next opening still comes after the interval.
    MiniGame5Data none = Tuning();
    none.refleshBoxData[0].number = {0, 0};
    none.refleshBoxData[0].showTime = {0, 0};
    // number 0..0 draws 0 or, at the draw's exact upper end, 1; seed 3 draws 0.
    Game z(none);
    for (int i = 0; i < 101; ++i) z.logic.Update(0.01f);
    EXPECT_TRUE(z.OpenBoxes().empty());
    EXPECT_FLOAT_EQ(z.logic.openInterval, 2);
}

TEST(MiniGame5Logic, ABoxIsTappableForItsOpenTimeAndNotWhileItCloses) {
    Game g;
    for (int i = 0; i < 101 && g.OpenBoxes().empty(); ++i) g.logic.Update(0.01f);
    ASSERT_EQ(g.OpenBoxes().size(), 1u);
    int box = g.OpenBoxes()[0];
    float open = g.logic.boxes[static_cast<size_t>(box)].showTime;
    EXPECT_GE(open, 1.f);
    EXPECT_LE(open, 1.1f);
    for (int i = 0; i < 95; ++i) g.logic.Update(0.01f);
    EXPECT_TRUE(g.logic.boxes[static_cast<size_t>(box)].inCatchTime) << "still open after 0.95 s";
    for (int i = 0; i < 20; ++i) g.logic.Update(0.01f);
    const auto& b = g.logic.boxes[static_cast<size_t>(box)];
    EXPECT_FALSE(b.inCatchTime);
    EXPECT_FALSE(b.isClose) << "its closing clip plays first";
    EXPECT_FALSE(g.logic.TapBox(box)) << "a closing box catches nothing";
    EXPECT_TRUE(g.logic.FindCanOpenList(4).size() == 3u) << "nor opens again while it closes";
    for (int i = 0; i < 40; ++i) g.logic.Update(0.01f);
    EXPECT_TRUE(b.isClose);
    EXPECT_EQ(b.clip, "boxclose");
    EXPECT_FALSE(g.logic.TapBox(box));
    EXPECT_FALSE(g.logic.TapBox(99));
    EXPECT_EQ(g.logic.score, 0);
}

TEST(MiniGame5Logic, GradesAndTheWinAtTheirLinesAndTheEndRunsOnce) {
    const engine::Vec2 lines{60, 100};
    EXPECT_EQ(MiniGame5Logic::CheckScoreLevel(59, lines), 0);
    EXPECT_EQ(MiniGame5Logic::CheckScoreLevel(60, lines), 1);
    EXPECT_EQ(MiniGame5Logic::CheckScoreLevel(99, lines), 1);
    EXPECT_EQ(MiniGame5Logic::CheckScoreLevel(100, lines), 2);

    struct Case {
        int score;
        bool win;
        int grade;
    } cases[] = {{39, false, 0}, {40, true, 0}, {60, true, 1}, {100, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        MiniGame5Data t = Tuning();
        t.refleshBoxData[0].canCatchnumber = 0;
        t.missScore = 0;
        Game g(t);
        g.logic.score = c.score;
        g.CatchNext();  // a decoy worth 0: the grade is worked out again
        for (int i = 0; i < 3100; ++i) g.logic.Update(0.01f);
        EXPECT_EQ(g.ends, 1);
        EXPECT_EQ(g.win, c.win);
        EXPECT_EQ(g.grade, c.grade);
        EXPECT_EQ(g.logic.gameState, GS::PAUSE);
        for (int i : g.OpenBoxes()) EXPECT_FALSE(g.logic.TapBox(i)) << "a tap after time-up";
        g.logic.PauseGame(false);
        for (int i = 0; i < 300; ++i) g.logic.Update(0.01f);
        EXPECT_EQ(g.ends, 1) << "the end runs once";
    }
}

TEST(MiniGame5Logic, TheCheckNamesABadValue) {
    struct Case {
        const char* name;
        void (*spoil)(MiniGame5Data&);
    } cases[] = {
        {"gameTime", [](MiniGame5Data& d) { d.gameTime = 0; }},
        {"comboTime", [](MiniGame5Data& d) { d.comboTime = 0; }},
        {"scoreLine", [](MiniGame5Data& d) { d.scoreLine = {300, 100}; }},
        {"boxCount", [](MiniGame5Data& d) { d.boxCount = 0; }},
        {"refleshBoxData", [](MiniGame5Data& d) { d.refleshBoxData.clear(); }},
        {"refleshBoxData timeSpace", [](MiniGame5Data& d) { d.refleshBoxData[1].timeSpace = 1; }},
        {"refleshBoxData refleshInterval", [](MiniGame5Data& d) { d.refleshBoxData[0].refleshInterval = 0.5f; }},
        {"refleshBoxData number", [](MiniGame5Data& d) { d.refleshBoxData[0].number = {1.5f, 2}; }},
        {"refleshBoxData number", [](MiniGame5Data& d) { d.refleshBoxData[0].number = {3, 2}; }},
        {"refleshBoxData canCatchnumber", [](MiniGame5Data& d) { d.refleshBoxData[0].canCatchnumber = -1; }},
        // The editor's rule: open times within the interval less one second, the most at least the least.
        {"refleshBoxData showTime", [](MiniGame5Data& d) { d.refleshBoxData[0].showTime = {0.5f, 1.5f}; }},
        {"refleshBoxData showTime", [](MiniGame5Data& d) { d.refleshBoxData[0].showTime = {0.9f, 0.5f}; }},
    };
    const MiniGame5Data good;
    EXPECT_EQ(good.Check(), "");
    EXPECT_EQ(&MiniGame5Data::Checked(good), &good);
    for (const Case& c : cases) {
        MiniGame5Data d;
        c.spoil(d);
        EXPECT_EQ(d.Check(), c.name);
        EXPECT_NE(&MiniGame5Data::Checked(d), &d) << "a refused tuning is never laid out or played";
    }
    // The shipped tuning wins at every grade and keeps the editor's rule.
    const MiniGame5Data shipped;
    EXPECT_LE(shipped.winScore, shipped.scoreLine.x);
    EXPECT_GT(shipped.winScore, 0) << "a loss is possible";
}

}  // namespace
