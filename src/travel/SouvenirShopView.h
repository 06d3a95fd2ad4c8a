#pragma once
// The souvenir shop (ViewType 68, payload [int map id, int ornament id]): the ornament's three goods
// and its budget from the tap-to-clear board. A good is bought once (its price leaves the budget,
// it is granted and marked, the record saved); closing the window spends the visit: the shop is
// removed and the ornament's event completes, once however often the close is tapped.

#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

// One good's cell.
struct SouvenirShopItemCell {
    engine::Node* node = nullptr;
    engine::Text *itemNameText = nullptr, *itemScoreText = nullptr, *itemNumText = nullptr;
    engine::Image *ItemImage = nullptr, *BtImage = nullptr;
    engine::Node *noBuy = nullptr, *buyed = nullptr;
    int typeID = 0, itemID = 0, num = 0, score = 0, _itemId = 0, sortIndex = 0;
    bool isBuyed = false;
};

class SouvenirShopView : public BaseView {
public:
    static inline SouvenirShopView* instance = nullptr;

    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnDestroy() override;
    void OnClickBuy(int index);
    void JumpInfoView(int index);
    void RefreshScoreText();
    void OnClose();

    engine::Node* itemCellParent = nullptr;
    engine::Text* scoreText = nullptr;
    int mapID = 0, ItemKey = 0;
    bool isEnd = false;
    std::vector<SouvenirShopItemCell> cells;

private:
    void InitItemGroup();
    void InitUI(SouvenirShopItemCell& c, const std::vector<int>& good, int index);
    void MarkBought(SouvenirShopItemCell& c);
    void SetBused();
};
