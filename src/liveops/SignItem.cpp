/*
 * Builds one cell of the sign-in board and fills it from a config row. Create makes the nodes once
 * and ties the tap to ShowItemInfo; SetData can then run again on each refresh, because it clears
 * the old state before it fills in the new. ShowItemInfo takes no data of its own: it relies on
 * the mask and the item id that the last SetData left behind.
 */
#include "liveops/SignItem.h"

#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/CommonProxy.h"
#include "state/ItemType.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

using ui::Show;

// The day label is the last character of the name, so "SignItem3" reads 第3天. The name must
// therefore not be empty, and only a one-digit day comes out whole.
SignItem* SignItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Button* cell = UILayout::MakeButton(name, parent, pos, {140, 180}, UILayout::kPanel);
    auto* item = cell->node()->AddComponent<SignItem>();
    cell->onClick.AddListener([item] { item->ShowItemInfo(); });
    UILayout::Label("DayText", cell->node(), {0, 70}, {140, 30}, "第" + name.substr(name.size() - 1) + "天", 22);
    item->Icon = UILayout::Panel("Icon", cell->node(), {0, 10}, {90, 90}, UILayout::kIcon);
    // The picture and the overlays below lie over the button's area; with raycasts off, the tap
    // lands on the cell's own graphic.
    item->Icon->SetRaycastTarget(false);
    item->CountText = UILayout::Label("CountText", cell->node(), {0, -60}, {140, 30}, "", 20);
    item->SelectMask = UILayout::Panel("SelectMask", cell->node(), {0, 0}, {150, 190}, {1, 0.85f, 0.3f, 0.35f})->node();
    item->SelectMask->GetComponent<engine::Image>()->SetRaycastTarget(false);
    item->HaveSignMask = UILayout::Panel("HaveSignMask", cell->node(), {0, 0}, {140, 180}, {0, 0, 0, 0.45f})->node();
    item->HaveSignMask->GetComponent<engine::Image>()->SetRaycastTarget(false);
    UILayout::Label("Text", item->HaveSignMask, {0, 0}, {140, 40}, "已领取", 24, engine::TextAnchor::MiddleCenter,
                    {1, 1, 1, 1});
    item->redPoint = UILayout::Panel("redPoint", cell->node(), {56, 76}, {24, 24}, {0.93f, 0.2f, 0.2f, 1})->node();
    item->redPoint->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return item;
}

void SignItem::SetData(const SignCfg* row, int day, bool done) {
    _data = row;
    hasSign = done;
    // Cleared before the early returns below, so a cell without a row or a reward keeps id 0 and
    // its tap opens nothing.
    _itemId = 0;
    // The mask follows the board day alone, not `done`. A claim on day 3 moves the day to 4, which
    // masks cells 1 to 3 while `done` keeps cell 4 unlit.
    Show(HaveSignMask, row && row->subId < day);
    Show(SelectMask, false);
    Show(redPoint, false);
    if (CountText) CountText->SetText("");
    if (!row) return;
    if (!done && row->subId == day) {
        Show(SelectMask, true);
        Show(redPoint, true);
    }
    // Set before the pool is looked up, so the picture shows even when the pool gives no item.
    UIHelper::SetImage(Icon, std::string(UIHelper::SignViewPath) + row->ShowIcon);
    const DropCfg* drop = CommonProxy::GetDropCfgFromPool(row->dropId);
    if (!drop || drop->value1.empty()) return;  // the pool's error is logged by the draw
    _itemId = drop->value1[0];
    const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(_itemId, false);
    std::string name = item ? CfgManager::GetLanguage(item->name) : "";
    bool coin = item && item->itemType == static_cast<int>(ItemType::Coins);
    // Coins put the amount before the name, so value2[0] = 500 gives "500" followed by the name;
    // other items show the name alone.
    if (CountText)
        CountText->SetText(coin && !drop->value2.empty() ? std::to_string(drop->value2[0]) + name : name);
}

void SignItem::ShowItemInfo() {
    if ((HaveSignMask && HaveSignMask->activeSelf()) || _itemId <= 0) return;
    ViewManager::OpenView(ViewType::ItemInfoView, {_itemId, node()->name()});
}
