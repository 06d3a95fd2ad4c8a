#pragma once
// The party selection (ViewType 65, payload [int map id]): the player's character always travels;
// a companion whose favour reaches the map's AccompanyLimit is ticked or unticked by a tap (a locked
// role toasts its unlock condition, one below the limit shows how much favour it needs). The first
// companion draws the discount (again at every change); the start button pays the cost once,
// starts the route trip and opens the travel window.

#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class TravelTeamSelectionView : public BaseView {
public:
    static constexpr int kRoles = 6;
    static inline TravelTeamSelectionView* instance = nullptr;

    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnDestroy() override;
    void RefreshTeamData();
    void ChangeDiscountInfo();
    void ChangeConsume();
    void HideAllHeadInfo();
    void OnHeadClick(int roleId);
    void OnClickClose();
    void OnBeginTraveling();

    engine::Text *travelInfoText = nullptr, *discountText = nullptr, *consumeText = nullptr;
    engine::Image* goImage = nullptr;
    std::vector<engine::Node*> headInfoList, gouList, lockList, normalList;  // index role id - 1
    std::vector<engine::Text*> infoTextList;
    int mapID = 0;
    std::vector<int> teamIDList;
    int discount = 0;
    int consume = 0;

private:
    void InitHeads();
    bool _started = false;
};
