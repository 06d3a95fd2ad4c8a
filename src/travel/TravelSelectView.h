#pragma once
// The offer list (ViewType 22): the stored timed offers in a recycling list, one card each, the
// time to the next offer while there is none. No button of the game opens it; a random-event
// option that names it does. Shown on a new save it makes the first offer at once.

#include <vector>

#include "engine/ui/RecycleList.h"
#include "travel/TravelCellDataProxy.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class TravelCellView;

// The list's data source: the stored offers themselves, so a reload shows the model's changes.
class TravelTable : public engine::Component, public engine::RecycleListDataSource {
public:
    HM_CLONEABLE(TravelTable)
    static constexpr int maxTravelCellNumber = TravelCellDataProxy::kMaxOffers;
    static constexpr float kOpenHeight = 520, kClosedHeight = 136;

    void LoadData();
    int Count() override;
    float SizeFor(int index) override;
    engine::Node* CellFor(engine::RecycleList& list, int index) override;
    void OnShowInfo(TravelCellView* cell);

    engine::RecycleList* scroller = nullptr;
    int dataIndex = -1;  // the expanded offer, -1 none

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollapseAll();
    void Reload(bool keepPosition);
};

class TravelSelectView : public BaseView {
public:
    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnClose();

    TravelTable* table = nullptr;
    engine::Node* nextTime = nullptr;
    engine::Text* timeText = nullptr;
    int timeInterval = 0;
};
