// The tap-to-clear board's rules: the side-by-side flood fill, the scoring table, the fall and the
// refill, the hint, the refresh when no group is left, the countdown's first second taken at once
// and its single end, and the rows a board refuses.
#include <gtest/gtest.h>

#include "config/CfgRows.h"
#include "minigames/HappyClearanceLogic.h"

namespace minigames {
namespace {

using L = HappyClearanceLogic;

EliminateCfg Row(int time = 60) {
    EliminateCfg r;
    r.Id = 1;
    r.Time = time;
    r.Icon = {"a", "b", "c", "d", "e"};
    r.EliminateNum = {3, 4, 5};
    r.EliminateScore = {10, 20, 40};
    return r;
}

// Kinds with no two equal neighbours anywhere: (x + 2y) mod 5.
std::vector<int> NoGroups() {
    std::vector<int> k(L::kColumns * L::kRows);
    for (int x = 0; x < L::kColumns; ++x)
        for (int y = 0; y < L::kRows; ++y) k[static_cast<size_t>(x * L::kRows + y)] = (x + 2 * y) % 5;
    return k;
}

void Put(std::vector<int>& k, int x, int y, int kind) { k[static_cast<size_t>(x * L::kRows + y)] = kind; }

// A laid board past its start delay, with `kinds` set.
struct Board {
    explicit Board(const std::vector<int>& kinds, uint64_t seed = 7, EliminateCfg row = Row()) : logic(row, seed) {
        logic.NewBoard();
        logic.Step(L::kStartDelay + 0.01f);
        logic.SetKinds(kinds);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) logic.Step(0.05f);
    }
    L logic;
};

TEST(HappyClearanceLogicTest, ScoresByTheFirstEqualSizeElseTheLastAndNothingBelowTheFirst) {
    struct Case {
        std::vector<int> sizes, scores;
        int n, points;
    };
    const Case cases[] = {
        {{3, 4, 5}, {10, 20, 40}, 2, 0},  {{3, 4, 5}, {10, 20, 40}, 3, 10}, {{3, 4, 5}, {10, 20, 40}, 5, 40},
        {{3, 4, 5}, {10, 20, 40}, 7, 40}, {{4, 6}, {30, 50}, 3, 0},           {{4, 6}, {30, 50}, 5, 50},
        {{3, 3, 8}, {1, 2, 3}, 3, 1},     {{}, {}, 5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(L::ScoreFor(c.sizes, c.scores, c.n), c.points) << c.n;
}

TEST(HappyClearanceLogicTest, AnyTileOfAnLShapedFiveClearsAllFiveAndAPairIsRefused) {
    std::vector<int> k = NoGroups();
    // An L of kind 4 around (1, 1): (1,1) (1,2) (1,3) (2,1) (3,1), and a pair of kind 4 at (5,5) (5,6).
    for (auto [x, y] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}}) Put(k, x, y, 9);
    Put(k, 5, 5, 8);
    Put(k, 5, 6, 8);
    Board b(k);
    EXPECT_EQ(b.logic.Group(3, 1).size(), 5u);
    EXPECT_EQ(b.logic.Group(1, 3).size(), 5u);
    EXPECT_TRUE(b.logic.Group(6, 8).empty());  // isolated

    EXPECT_EQ(b.logic.Tap(5, 6), L::TapResult::Refused);
    EXPECT_EQ(b.logic.tileState(5, 6), L::TileState::Error);
    EXPECT_EQ(b.logic.Tap(5, 6), L::TapResult::Ignored);  // still shaking
    b.Run(0.5f);
    EXPECT_EQ(b.logic.score(), 0);

    EXPECT_EQ(b.logic.Tap(3, 1), L::TapResult::Cleared);
    EXPECT_EQ(b.logic.state(), L::State::ShowMatch);
    EXPECT_EQ(b.logic.Tap(5, 6), L::TapResult::Ignored);  // taps wait while the group clears
    b.Run(L::kMatchSeconds + 0.02f);
    EXPECT_EQ(b.logic.score(), 40);
}

TEST(HappyClearanceLogicTest, TilesAboveFallIntoTheGapsAndTheTopCellsRefill) {
    std::vector<int> k = NoGroups();
    for (int y = 2; y <= 4; ++y) Put(k, 0, y, 9);  // a column of three in column 0
    Board b(k);
    std::vector<int> above;
    for (int y = 5; y < L::kRows; ++y) above.push_back(b.logic.kind(0, y));
    int besideBefore = b.logic.kind(1, 6);
    ASSERT_EQ(b.logic.Tap(0, 3), L::TapResult::Cleared);
    b.Run(L::kMatchSeconds + 0.01f);
    ASSERT_EQ(b.logic.state(), L::State::ShowMove);
    EXPECT_EQ(b.logic.tileState(0, 2), L::TileState::Move);
    EXPECT_EQ(b.logic.fromRow(0, 2), 5);
    for (size_t i = 0; i < above.size(); ++i) EXPECT_EQ(b.logic.kind(0, 2 + static_cast<int>(i)), above[i]);
    for (int y = 6; y < L::kRows; ++y) EXPECT_EQ(b.logic.kind(0, y), -1);
    EXPECT_EQ(b.logic.kind(1, 6), besideBefore);  // other columns stay
    b.Run(L::kMoveSeconds + 0.01f);
    EXPECT_EQ(b.logic.state(), L::State::ShowNewItem);
    for (int y = 0; y < L::kRows; ++y) {
        EXPECT_GE(b.logic.kind(0, y), 0);
        EXPECT_EQ(b.logic.popping(0, y), y >= 6) << y;
    }
    EXPECT_EQ(b.logic.score(), 10);
}

TEST(HappyClearanceLogicTest, NoGroupLeftWaitsForTheRefreshWhichLaysABoardWithAGroup) {
    // A group of three on the top row: nothing falls, the same cells refill at once. Some seed's
    // refill leaves the board without a group.
    bool stuck = false;
    for (uint64_t seed = 1; seed < 200 && !stuck; ++seed) {
        std::vector<int> k = NoGroups();
        for (int x = 0; x < 3; ++x) Put(k, x, L::kRows - 1, 9);
        Board b(k, seed);
        ASSERT_EQ(b.logic.Tap(1, L::kRows - 1), L::TapResult::Cleared);
        b.Run(L::kMatchSeconds + 0.01f);
        ASSERT_EQ(b.logic.state(), L::State::ShowNewItem);  // straight to the refill
        b.Run(L::kNewItemSeconds + 0.01f);
        if (b.logic.state() != L::State::Refresh) continue;
        stuck = true;
        EXPECT_EQ(b.logic.Tap(0, 0), L::TapResult::Ignored);
        EXPECT_TRUE(b.logic.Refresh());
        EXPECT_FALSE(b.logic.Refresh());
        EXPECT_EQ(b.logic.state(), L::State::Init);
        bool group = false;
        for (int x = 0; x < L::kColumns; ++x)
            for (int y = 0; y < L::kRows; ++y) group = group || b.logic.Group(x, y).size() >= 3;
        EXPECT_TRUE(group);
        b.Run(L::kStartDelay + 0.05f);
        EXPECT_EQ(b.logic.state(), L::State::Wait);
    }
    EXPECT_TRUE(stuck);
}

TEST(HappyClearanceLogicTest, TheHintMarksTheFirstGroupAfterFiveSecondsUntilATap) {
    std::vector<int> k = NoGroups();
    for (int y = 2; y <= 4; ++y) Put(k, 3, y, 9);
    for (int x = 4; x <= 6; ++x) Put(k, x, 8, 8);
    Board b(k);
    b.Run(4.8f);
    EXPECT_FALSE(b.logic.hintShown());
    b.Run(0.3f);
    ASSERT_TRUE(b.logic.hintShown());
    EXPECT_EQ(b.logic.hint().front().x, 3);  // the first group in tile order
    b.logic.Tap(5, 8);
    EXPECT_FALSE(b.logic.hintShown());
}

TEST(HappyClearanceLogicTest, TheCountdownTakesItsFirstSecondAtOnceAndEndsOnce) {
    L logic(Row(60), 3);
    int ends = 0, endScore = -1;
    logic.onEnd = [&](int s) { ++ends, endScore = s; };
    logic.NewBoard();
    EXPECT_EQ(logic.secondsLeft(), 60);
    logic.Step(0.5f);
    EXPECT_EQ(logic.state(), L::State::Init);
    logic.Step(0.55f);  // play begins
    EXPECT_EQ(logic.secondsLeft(), 60);
    logic.Step(0.01f);
    EXPECT_EQ(logic.secondsLeft(), 59);
    for (int i = 0; i < 5750; ++i) logic.Step(0.01f);
    EXPECT_EQ(logic.secondsLeft(), 2);
    EXPECT_EQ(ends, 0);
    for (int i = 0; i < 250; ++i) logic.Step(0.01f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endScore, 0);
    EXPECT_TRUE(logic.ended());
    EXPECT_EQ(logic.Tap(0, 0), L::TapResult::Ignored);
}

TEST(HappyClearanceLogicTest, RowsWithoutTimeFiveSafeIconsOrParallelListsAreRefused) {
    EXPECT_EQ(L::CheckRow(Row()), "");
    EliminateCfg r = Row(0);
    EXPECT_NE(L::CheckRow(r), "");
    r = Row();
    r.Icon.pop_back();
    EXPECT_NE(L::CheckRow(r), "");
    for (const char* bad : {"../x", "/etc/x", "a\\b", ""}) {
        r = Row();
        r.Icon[2] = bad;
        EXPECT_NE(L::CheckRow(r), "") << bad;
    }
    r = Row();
    r.EliminateScore.pop_back();
    EXPECT_NE(L::CheckRow(r), "");
}

}  // namespace
}  // namespace minigames
