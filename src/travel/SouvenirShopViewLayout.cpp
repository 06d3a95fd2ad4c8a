// The souvenir shop's layout (placeholder looks): the budget, three good cells "item0" to "item2"
// (icon, name, amount, price and the buy button "buyBtn" with its "noBuy" and "buyed" marks) and
// the close button.
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "travel/SouvenirShopProxy.h"
#include "travel/SouvenirShopView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

// Builds the shop window's nodes under the root and connects them to a new SouvenirShopView. The
// view keeps pointers to the score text and to each cell's parts, while the button taps call its
// handlers. Texts created empty here are filled when the window opens.
void SouvenirShopView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<SouvenirShopView>();
    constexpr engine::Vec2 kPanel{660, 760};
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    UILayout::Label("title", bg, {0, 330}, {400, 60}, "纪念品商店", 34);
    UILayout::Label("scoreLabel", bg, {-80, 250}, {160, 50}, "积分", 26);
    v->scoreText = UILayout::Label("scoreText", bg, {60, 250}, {160, 50}, "", 30);
    v->itemCellParent = UILayout::Rect("itemCellParent", bg, {0, -40}, {620, 480});
    for (int i = 0; i < SouvenirShopProxy::kGoods; ++i) {
        SouvenirShopItemCell c;
        // The cells stand at -200, 0 and 200; at 180 wide they leave gaps of 20 and span 580 of
        // the parent's 620.
        float x = -200 + 200 * static_cast<float>(i);
        c.node = UILayout::Panel("item" + std::to_string(i), v->itemCellParent, {x, 0}, {180, 400}, UILayout::kPanel)->node();
        engine::Button* icon = UILayout::MakeButton("ItemImage", c.node, {0, 110}, {110, 110}, UILayout::kIcon);
        // The index is captured by value because the tap comes long after the loop has ended.
        icon->onClick.AddListener([v, i] { v->JumpInfoView(i); });
        c.ItemImage = icon->node()->GetComponent<engine::Image>();
        c.itemNameText = UILayout::Label("itemNameText", c.node, {0, 20}, {170, 44}, "", 24);
        c.itemNumText = UILayout::Label("itemNumText", c.node, {0, -30}, {170, 40}, "", 24);
        c.itemScoreText = UILayout::Label("itemScoreText", c.node, {0, -80}, {170, 40}, "", 24);
        engine::Button* buy = UILayout::MakeButton("buyBtn", c.node, {0, -150}, {150, 64}, UILayout::kConfirm);
        buy->onClick.AddListener([v, i] { v->OnClickBuy(i); });
        c.BtImage = buy->node()->GetComponent<engine::Image>();
        // Both captions fill the same place on the button, so the view shows one and hides the
        // other.
        c.noBuy = UILayout::Label("noBuy", buy->node(), {0, 0}, {150, 64}, "兑换", 26)->node();
        c.buyed = UILayout::Label("buyed", buy->node(), {0, 0}, {150, 64}, "已兑换", 26)->node();
        // The cell's position in the list must equal its good's index, which the tap handlers use
        // for both.
        v->cells.push_back(c);
    }
    engine::Node* x = PopupLayout::CloseButton(bg, kPanel);
    // Closing has to go through OnClose, because that is where the visit is spent.
    if (auto* b = x->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnClose(); });
}
