#pragma once
// One card of the offer list: the initiator, the title and the time left; expanded, the party (the
// companions short of favour in red), the map, the trip's time, the car (dark red while it is
// better than the player's), the reward, the discount and the cost. Its take button turns the
// offer into the running timed trip once: it pays the cost, moves the record, and opens the trip
// window; short of money it opens the get-more popup; while a timed trip still runs it refuses.

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
struct TravelCellData;

class TravelCellView : public engine::Component {
public:
    HM_CLONEABLE(TravelCellView)
    static engine::Node* Build(engine::Node* parent);

    void SetData(int index);
    void RefreshCellView();
    void ShowInfo(bool show);
    void OnClickShowInfo();
    void OnTravel();

    engine::Node *infoBG = nullptr, *bottomRoot = nullptr;
    engine::Image *iconImage = nullptr, *titleBgImage = nullptr, *goImage = nullptr;
    engine::Text *titleText = nullptr, *timeLeftText = nullptr, *travelInfoText = nullptr;
    engine::Text *travelLocationNameText = nullptr, *useTimeText = nullptr, *transportationText = nullptr;
    engine::Text *teamText = nullptr, *rewardText = nullptr, *discountText = nullptr, *consumeText = nullptr;
    std::function<void(TravelCellView*)> onShowInfoCallBack;
    bool canGo = false;
    int index = -1;  // the offer in UserData::travelCellData

private:
    TravelCellData* Data() const;  // null once the offer has left the list
};
