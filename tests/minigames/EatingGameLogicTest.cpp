// The eating battle's rules on a small tuning and a scripted source: the combo merge and the
// precedence of later skills, the three-pick limit, the opponent's roll, float ageing and the
// throws it cancels, the HP floor, a tie that wins and a double knock-out that loses.
#include <deque>

#include <gtest/gtest.h>

#include "minigames/EatingGameLogic.h"

namespace minigames {
namespace {

using State = EatingGameLogic::GameState;

// Scripted ints in order; once they run out every draw takes its range's low end.
class ScriptedRandom : public EatingRandom {
public:
    explicit ScriptedRandom(std::deque<int>* ints) : ints_(ints) {}
    int Int(int min, int maxExclusive) override {
        if (ints_->empty()) return min;
        int v = ints_->front();
        ints_->pop_front();
        EXPECT_TRUE(v >= min && v < maxExclusive) << v << " outside [" << min << ", " << maxExclusive << ")";
        return v;
    }
    float Float(float min, float) override { return min; }

private:
    std::deque<int>* ints_;
};

// Foods 1..5 doing 5 to everyone; skill 101 = [2, 3], 102 = [3, 2] (a later match), 103 = [1, 4] floats.
EatingGameData Small() {
    EatingGameData d;
    for (int id = 1; id <= 5; ++id) d.itemList.push_back({id, "food.png", {5, 5, 5, 5}});
    auto skill = [](int id, std::vector<int> combo, int harm, int state) {
        return EatingGameData::skillItemData{id, "skill.png", std::move(combo),
                                             std::vector<EatingGameData::SkillEffData>(4, {harm, state})};
    };
    d.skillTable = {skill(101, {2, 3}, 10, -1), skill(102, {3, 2}, 12, 1), skill(103, {1, 4}, 8, 2)};
    d.leftHp = d.rightHp = 100;
    d.maxRound = 3;
    d.time = 5;
    return d;
}

class EatingGameLogicTest : public ::testing::Test {
protected:
    std::unique_ptr<EatingGameLogic> Make(EatingGameData d, std::vector<int> team = {1, 3}) {
        auto l = std::make_unique<EatingGameLogic>(std::move(d), std::move(team), std::make_unique<ScriptedRandom>(&ints));
        l->onHit = [this](const EatingGameLogic::Hit& h) { hits.push_back(h); };
        l->onEnd = [this](bool win) { ends.push_back(win); };
        return l;
    }
    static void RunUntil(EatingGameLogic& l, State s, float limit = 60) {
        for (float t = 0; t < limit && l.gameState != s && l.gameState != State::END; t += 1.f / 60) l.Update(1.f / 60);
    }
    // Picks the offered buttons showing these foods (first match each).
    static void PickFoods(EatingGameLogic& l, std::vector<int> foods) {
        for (int f : foods)
            for (size_t b = 0; b < l.itemBTs.size(); ++b)
                if (l.itemBTs[b].id == f && !l.itemBTs[b].isPick) {
                    ASSERT_TRUE(l.Pick(static_cast<int>(b)));
                    break;
                }
    }
    std::deque<int> ints;
    std::vector<EatingGameLogic::Hit> hits;
    std::vector<bool> ends;
};

TEST_F(EatingGameLogicTest, TheMergeTakesTheLastMatchingSkillAtTheFirstPlaceOfItsFoods) {
    auto l = Make(Small());
    struct Case {
        std::vector<int> picks, merged;
    } cases[] = {
        {{1, 2, 3}, {1, 102}},  // both 101 and 102 match: the later one merges
        {{3, 1, 2}, {102, 1}},
        {{4, 1, 5}, {103, 5}},
        {{2, 5, 4}, {2, 5, 4}},  // no combo: unchanged
        {{2, 2, 3}, {102, 2}},   // each combo food leaves once
    };
    for (const Case& c : cases) {
        std::vector<int> list = c.picks;
        EXPECT_EQ(l->CheckItemMix(list), c.merged != c.picks);
        EXPECT_EQ(list, c.merged);
    }
    EatingGameData empty = Small();
    empty.skillTable = {{110, "s.png", {}, std::vector<EatingGameData::SkillEffData>(4)}};
    auto e = Make(empty);
    std::vector<int> list{1, 2};
    EXPECT_FALSE(e->CheckItemMix(list));  // an empty combo never matches
}

TEST_F(EatingGameLogicTest, AtMostThreePicksAndAnUnpickFreesEveryButton) {
    auto l = Make(Small());
    l->Begin(0);
    EXPECT_FALSE(l->Pick(0));  // not picking yet
    RunUntil(*l, State::READY);
    ASSERT_EQ(l->round, 1);
    for (const auto& b : l->itemBTs) EXPECT_TRUE(b.shown);
    for (int b = 0; b < 3; ++b) EXPECT_TRUE(l->Pick(b));
    EXPECT_FALSE(l->Pick(3));
    EXPECT_FALSE(l->itemBTs[3].canClick);
    EXPECT_FALSE(l->itemBTs[4].canClick);
    EXPECT_TRUE(l->Unpick(1));
    EXPECT_EQ(l->clickItemBT, (std::vector<int>{0, 2}));
    EXPECT_EQ(l->leftAttItemID, (std::vector<int>{l->itemBTs[0].id, l->itemBTs[2].id}));
    for (const auto& b : l->itemBTs) EXPECT_TRUE(b.canClick);
    EXPECT_TRUE(l->Pick(4));
    EXPECT_FALSE(l->Unpick(3));  // not picked
}

TEST_F(EatingGameLogicTest, TheOpponentTakesASkillOnlyWhenTheRollIsAbove70) {
    for (int roll : {70, 71}) {
        ints.clear();
        hits.clear();
        auto l = Make(Small());
        l->Begin(0);
        RunUntil(*l, State::READY);
        l->time = 0.01f;
        // The fight: the roll, then (on 71) skill index 2, then the fill draws from the pool's front.
        ints = roll > 70 ? std::deque<int>{roll, 2} : std::deque<int>{roll};
        RunUntil(*l, State::FIGHT);
        EXPECT_EQ(l->rightAttItemID, roll > 70 ? (std::vector<int>{103, 1, 2}) : (std::vector<int>{1, 2, 3}))
            << "roll " << roll;
    }
}

TEST_F(EatingGameLogicTest, TheOpponentIsAMemberOtherThanTheFirst) {
    ints = {2};  // sorted [1, 3, 4]: position 2 is role 4
    EXPECT_EQ(Make(Small(), {4, 1, 3})->roleID, 3);
    ints = {2};  // a team of one: role index 2
    EXPECT_EQ(Make(Small(), {1})->roleID, 2);
    ints = {1, 3};  // role 6 has no look: drawn again
    EXPECT_EQ(Make(Small(), {1, 6})->roleID, 3);
}

// A floating hit on the opponent cancels its throws not yet launched, it throws nothing in the next
// round, and it throws again in the round after.
TEST_F(EatingGameLogicTest, FloatingCancelsLaterThrowsAndWearsOffAtTheSecondOpening) {
    EatingGameData d = Small();
    d.doPathDelayTime = 1;  // the opponent launches at 0.3, 1.3, 2.3; the player's throw lands at 1.05
    auto l = Make(d);
    l->Begin(0);
    RunUntil(*l, State::READY);
    // The scripted offer is skill 101's [2, 3] with fill [1, 2, 3]; two buttons take the float's foods.
    l->itemBTs[0].id = 1;
    l->itemBTs[1].id = 4;
    PickFoods(*l, {1, 4});
    l->time = 0.01f;
    RunUntil(*l, State::FIGHT);
    EXPECT_EQ(l->leftAttItemID, (std::vector<int>{103}));
    int opponentHits = 0;
    RunUntil(*l, State::OPEN);
    for (const auto& h : hits) opponentHits += h.onLeft;
    EXPECT_EQ(opponentHits, 1) << "the two later throws were cancelled";
    EXPECT_EQ(l->rightHp, 100 - 8);
    EXPECT_EQ(l->leftHp, 100 - 5);
    // Round 2: the opponent still floats and throws nothing; the player picks nothing.
    EXPECT_FALSE(l->CanAttack(false));
    RunUntil(*l, State::FIGHT);
    EXPECT_TRUE(l->rightAttItemID.empty());
    hits.clear();
    RunUntil(*l, State::OPEN);
    EXPECT_TRUE(hits.empty());
    // Round 3: the float is over.
    EXPECT_TRUE(l->CanAttack(false));
    RunUntil(*l, State::FIGHT);
    EXPECT_EQ(l->rightAttItemID.size(), 3u);
}

TEST_F(EatingGameLogicTest, AFloatingPlayerCannotPick) {
    auto l = Make(Small());
    l->UseSkill(false, static_cast<int>(EatingGameLogic::AttState::FLOAT));
    l->Begin(0);
    RunUntil(*l, State::READY);  // the opening ages it to 1: still floating
    EXPECT_FALSE(l->CheckPlayerCanClickItem());
    EXPECT_FALSE(l->Pick(0));
    for (const auto& b : l->itemBTs) EXPECT_FALSE(b.canClick);  // offered gray
}

struct EndCase {
    int leftHp, rightHp, harm, maxRound;
    bool win;
    int rounds;
};

class EatingGameEndTest : public EatingGameLogicTest, public ::testing::WithParamInterface<EndCase> {};

// The player picks three plain foods each round and the opponent fills three: equal damage.
TEST_P(EatingGameEndTest, TheBattleEndsAsTheHpDecide) {
    const EndCase& c = GetParam();
    EatingGameData d = Small();
    for (auto& f : d.itemList) f.harm = {c.harm, c.harm, c.harm, c.harm};
    d.skillTable = {{101, "s.png", {4, 5}, std::vector<EatingGameData::SkillEffData>(4, {0, -1})}};
    d.leftHp = c.leftHp;
    d.rightHp = c.rightHp;
    d.maxRound = c.maxRound;
    auto l = Make(d);
    l->Begin(0);
    while (l->gameState != State::END) {
        RunUntil(*l, State::READY);
        if (l->gameState == State::END) break;
        for (size_t b = 0; b < l->itemBTs.size() && l->clickItemBT.size() < 3; ++b)
            if (l->itemBTs[b].id <= 3) l->Pick(static_cast<int>(b));
        l->time = 0.01f;
        RunUntil(*l, State::OPEN);
        ASSERT_LT(l->round, 20);
    }
    EXPECT_GE(l->leftHp, 0);
    EXPECT_GE(l->rightHp, 0);
    EXPECT_EQ(l->isWin, c.win);
    EXPECT_EQ(l->round, c.rounds);
    EXPECT_TRUE(ends.empty());
    for (int i = 0; i < 200; ++i) l->Update(1.f / 60);
    EXPECT_EQ(ends, std::vector<bool>{c.win});  // once, a second after the end
}

INSTANTIATE_TEST_SUITE_P(Ends, EatingGameEndTest,
                         ::testing::Values(EndCase{100, 100, 5, 2, true, 2},    // a tie after the last round wins
                                           EndCase{15, 15, 5, 3, false, 1},     // both at 0: a loss
                                           EndCase{200, 10, 50, 3, true, 1},    // knock-out before the last round, HP floor 0
                                           EndCase{10, 100, 50, 3, false, 1},   // the player at 0
                                           EndCase{100, 100, 5, 1, true, 1}));  // one round only

}  // namespace
}  // namespace minigames
