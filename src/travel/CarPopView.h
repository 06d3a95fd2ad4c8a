#pragma once
// The car popup (payload [bool levelUp]): the buy panel of the first car, or the level-up panel of
// the current car beside the next one, each with its price (in red where short) and the maps it
// opens. Its button pays through CarProxy and closes the popup whether or not it was paid (the
// payment opens the get-more popup for what is missing); a second tap while it closes does nothing.

#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class CarPopView : public BaseView {
public:
    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnOk(bool levelUp);
    void OnClose();

    engine::Image *goldImage = nullptr, *itemImage = nullptr;
    engine::Text *goldText = nullptr, *itemText = nullptr;
    engine::Node *buyRect = nullptr, *unlockBtn = nullptr;
    engine::Text *buyCarName = nullptr, *buyAttributesText = nullptr, *buyNewTravel = nullptr;
    engine::Image* buyCarImage = nullptr;
    engine::Node *levelUpRect = nullptr, *levelUpBtn = nullptr;
    engine::Text *levelUpLeftCarName = nullptr, *levelUpRightCarName = nullptr;
    engine::Image *levelUpLeftCarImage = nullptr, *levelUpRightCarImage = nullptr;
    engine::Text *levelUpLeftAttributesText = nullptr, *levelUpRightAttributesText = nullptr;
    engine::Text *canTravelingLocationsText = nullptr, *levelUpNewTravel = nullptr;

private:
    void FillBuy();
    void FillLevelUp();
    void FillPrice(int level);
};
