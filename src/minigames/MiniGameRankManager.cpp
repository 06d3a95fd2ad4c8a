/*
 * Shows stage ranks in two forms. In the first, AddNode takes a mark from rankNodePool, shows its
 * rank, folds the rank into minRank and the head mark through AddRankData, then widens the row and
 * scrolls to the end; GetChangeMinRankData reads the final grade from minRank. In the second, each
 * stage has its own spine badge, and SetScoreLevel plays the animation for its rank.
 */
#include "minigames/MiniGameRankManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/skeleton/SpineHelper.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "ui/frame/UILayout.h"

const char* MiniGameRankManager::RankName(RankData rank) {
    switch (rank) {
        case RankData::X: return "X";
        case RankData::B: return "B";
        case RankData::A: return "A";
        case RankData::S: return "S";
    }
    return "B";
}

MiniGameRankManager* MiniGameRankManager::Build(engine::Node* parent, engine::Vec2 pos) {
    engine::Node* ranks = UILayout::Rect("rankStrip", parent, pos, {720, 80});
    auto* rm = ranks->AddComponent<MiniGameRankManager>();
    engine::Node* grid = UILayout::Rect("Grid", ranks, {60, 0}, {420, 70});
    rm->rankNodeRoot = grid->AddComponent<engine::GridLayoutGroup>();
    rm->rankNodeRoot->cellSize = {60, 60};
    rm->rankNodeRoot->spacing = {10, 0};
    rm->contentTF = grid;
    rm->HeadRank = MakeMark("HeadRank", ranks);
    rm->HeadRank->rectTransform()->SetAnchoredPosition({-240, 0});
    // The counter lives behind a shared pointer so that copies of the pool function go on with one
    // numbering and names do not repeat.
    auto made = std::make_shared<int>(0);
    rm->rankNodePool = [grid, made] { return MakeMark("Rank" + std::to_string((*made)++), grid); };
    return rm;
}

engine::Node* MiniGameRankManager::MakeMark(const std::string& name, engine::Node* parent) {
    engine::Node* mark = UILayout::Rect(name, parent, {0, 0}, {60, 60});
    for (RankData r : {RankData::X, RankData::B, RankData::A, RankData::S}) {
        engine::Node* child = UILayout::Label(RankName(r), mark, {0, 0}, {60, 60}, RankName(r), 34)->node();
        child->SetActive(false);
    }
    return mark;
}

void MiniGameRankManager::SetRankData(engine::Node* mark, RankData rank) {
    if (!mark) return;
    // Children are matched by node name, so the names MakeMark gives them and RankName must stay
    // the same strings; a child with another name is hidden.
    for (engine::Node* child : mark->children()) child->SetActive(child->name() == RankName(rank));
}

void MiniGameRankManager::AddRankData(RankData rank) {
    allRank.push_back(rank);
    // minRank can only fall. From 99, S gives 2, then A gives 1, then X gives min(-1, 1) = -1,
    // which the clamp lifts to 0; a later S leaves it at 0.
    minRank = std::clamp(std::min(static_cast<int>(rank), minRank), 0, 3);
    SetRankData(HeadRank, static_cast<RankData>(std::min(minRank, 2)));
}

int MiniGameRankManager::GetChangeMinRankData() const {
    if (minRank == 1) return 1;
    if (minRank == 2) return 2;
    // Takes in rank 0 and also the untouched kNoRank, so a game with no stage finished grades as
    // B.
    return 0;
}

void MiniGameRankManager::AddNode(RankData rank) {
    engine::Node* mark = rankNodePool ? rankNodePool() : nullptr;
    if (mark && rankNodeRoot) {
        mark->SetParent(rankNodeRoot->node(), false);
        mark->transform()->SetLocalScale({1, 1, 1});
    }
    SetRankData(mark, rank);
    AddRankData(rank);
    if (mark) mark->SetActive(true);
    if (contentTF && rankNodeRoot) {
        engine::RectTransform* rt = contentTF->rectTransform();
        // One cell is 60 wide plus 10 of spacing, so three marks make the row 3 * 70 = 210 wide.
        // The count already includes the new mark, which was parented above.
        float cell = rankNodeRoot->spacing.x + rankNodeRoot->cellSize.x;
        if (rt) rt->SetSizeDelta({cell * static_cast<float>(rankNodeRoot->node()->childCount()), rt->sizeDelta().y});
    }
    if (sr) sr->SetHorizontalNormalizedPosition(1);
}

void MiniGameRankNewManager::Start() {
    for (SpineHelper* s : spine)
        if (s) s->PlayAnim(0, "appear", false);
}

void MiniGameRankNewManager::SetScoreLevel(int stageIndex, int rank, bool pop) {
    static const char* kAnims[] = {"cha", "b", "a", "s"};
    if (stageIndex < 0 || stageIndex >= static_cast<int>(spine.size()) || !spine[stageIndex]) return;
    SpineHelper* badge = spine[static_cast<size_t>(stageIndex)];
    // Ranks start at -1 and the table at 0, hence the shift by one: -1 plays "cha", 2 plays "s",
    // and a rank out of range is held to the nearest end.
    badge->PlayAnim(0, kAnims[std::clamp(rank + 1, 0, 3)], false);
    if (!pop) return;
    engine::Transform* t = badge->node()->transform();
    t->SetLocalScale({3, 3, 1});
    engine::NodeTweens::Scale(t, 0.85f, 0.3f)->SetEase(engine::Ease::OutBounce);
}
