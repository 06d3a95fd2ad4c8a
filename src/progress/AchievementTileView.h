#pragma once
// The achievements window's label tiles and their task cells. A tile is a cell of the label list
// and the data source of its own recycling list of task rows (shown while unfolded); a cell holds
// one TaskItem bound to the tile's character, so a claim also pays the character's thresholds.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RecycleList.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class TaskItem;

class AchievementTileView : public engine::Component, public engine::RecycleListDataSource {
public:
    static constexpr float kFoldedHeight = 150;
    static constexpr float kUnfoldedHeight = 518;
    static constexpr float kCellHeight = 160;
    static constexpr float kBottomSeconds = 0.3f;

    struct Data {
        bool unfold = false;
        std::string name;
        std::string iconName;
        int index = 0;  // the LabelId
        int dataIndex = 0;
        int roleID = 0;
        std::vector<int> achievementData;  // the label's task ids
    };

    std::vector<std::string> bgSprite = {"bg_chengjiu01", "bg_chengjiu02", "bg_chengjiu03"};
    engine::Image* iconImage = nullptr;
    engine::Node* bottom = nullptr;
    engine::Node* redPoint = nullptr;
    engine::Text* nameText = nullptr;
    engine::Image* BgImage = nullptr;
    engine::Text* targetText = nullptr;
    engine::RecycleList* scroller = nullptr;
    Data data;
    std::function<void(const Data&)> refreshListCallback;

    void SetData(const Data& d);
    void CheckShowRedPoint();
    void RefreshCellView();
    void ShowBottom();
    void OnUnfold();
    const std::vector<int>& Order() const { return order_; }

    int Count() override { return static_cast<int>(order_.size()); }
    float SizeFor(int) override { return kCellHeight; }
    engine::Node* CellFor(engine::RecycleList& list, int index) override;

    static AchievementTileView* Create(engine::Node* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<int> order_;  // task ids, claimable first
};

class AchievementCellView : public engine::Component {
public:
    TaskItem* taskItem = nullptr;
    int taskID = 0;
    int roleID = 0;

    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
};
