#pragma once
// The per-stage rank widgets of the stage games.
//
// MiniGameRankManager: a scrolling row of stage marks (each with children "X", "B", "A", "S", the
// one of its rank shown) and a head mark showing the lowest rank so far (X counts as B there). The
// final grade is the lowest rank: A for A, S for S, B otherwise (also with no rank at all).
//
// MiniGameRankNewManager: one animated badge per stage; a stage's rank plays "cha", "b", "a" or
// "s" with a scale pop (3 to 0.85 in 0.3 s, out-bounce). An index past the badges does nothing.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
class ScrollRect;
class GridLayoutGroup;
}  // namespace engine
class SpineHelper;

class MiniGameRankManager : public engine::Component {
public:
    enum class RankData { X = -1, B = 0, A = 1, S = 2 };
    static constexpr int kNoRank = 99;

    std::function<engine::Node*()> rankNodePool;  // hands out a new mark
    engine::GridLayoutGroup* rankNodeRoot = nullptr;
    engine::Node* contentTF = nullptr;
    engine::Node* HeadRank = nullptr;
    engine::ScrollRect* sr = nullptr;
    std::vector<RankData> allRank;
    int minRank = kNoRank;

    static const char* RankName(RankData rank);  // "X", "B", "A", "S"
    // A mark (placeholder looks): a node with the four rank children, all hidden.
    static engine::Node* MakeMark(const std::string& name, engine::Node* parent);
    // A rank row "rankStrip" centred at `pos` under `parent`: the head mark on the left, then the
    // grid of stage marks "Rank0", "Rank1", ... made as stages end.
    static MiniGameRankManager* Build(engine::Node* parent, engine::Vec2 pos);

    void AddNode(RankData rank);
    static void SetRankData(engine::Node* mark, RankData rank);
    void AddRankData(RankData rank);
    int GetChangeMinRankData() const;  // a GameScoreLevel: 0 B, 1 A, 2 S
};

class MiniGameRankNewManager : public engine::Component {
public:
    std::vector<SpineHelper*> spine;

    // Plays the stage's badge for `rank` (-1 X .. 2 S) with the scale pop; `pop` false: no pop.
    void SetScoreLevel(int stageIndex, int rank, bool pop = true);

protected:
    void Start() override;  // every badge plays "appear"
};
