#pragma once
// The achievements window of one character (payload: the role id, 1 to 6): a bar of claimed
// achievements with the character's threshold boxes, and the character's labels as foldable tiles
// of a recycling list, claimable labels first. Unfolding a tile folds the others and scrolls it to
// the top.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RecycleList.h"
#include "progress/AchievementTileView.h"
#include "ui/frame/BaseView.h"

class ProgressBar;

class AchievementTileTable : public engine::Component, public engine::RecycleListDataSource {
public:
    static constexpr float kScrollSeconds = 0.3f;

    engine::RecycleList* scroller = nullptr;
    std::vector<AchievementTileView::Data> data;
    int roleID = -1;

    void InitData(int role, bool needSort, bool setOldPosition);
    void RefreshList(const AchievementTileView::Data& selected);

    int Count() override { return static_cast<int>(data.size()); }
    float SizeFor(int index) override;
    engine::Node* CellFor(engine::RecycleList& list, int index) override;
};

class AchievementView : public BaseView {
public:
    static constexpr float kBarDelay = 0.2f;

    AchievementTileTable* table = nullptr;
    ProgressBar* scrollbar = nullptr;
    engine::Node* boxNode = nullptr;
    float BarW = 560;
    int roleID = 1;

    void OnOpen(const ViewData& data) override;
    void InitBar(int role);
    void OnClose() { Close(true); }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnDisable() override;
};
