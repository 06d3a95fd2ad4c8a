/*
 * Fills one reward cell from a kind, id and amount, from the first entry of a drop row, or from a
 * favour entry. The drop row goes through the first form, and these paths all end in Show, which
 * writes the widgets. On the way they store the item id and name that a later tap passes to the
 * information window.
 */
#include "state/CommonRewardItem.h"

#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/AttType.h"
#include "state/EconomyTypes.h"
#include "state/ItemType.h"
#include "state/StateSink.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

std::string CommonRewardItem::GetAttIcon(int attType) {
    std::string name = ImageExtensions::AttIconName(attType);
    return name.empty() ? "ic_hgd" : name;
}

std::string CommonRewardItem::AttName(int attType) {
    // Outside the known range the name is blank and the language table is not asked, whereas
    // GetAttIcon still supplies a fallback icon.
    bool known = attType >= kAttTypeFirst && attType <= kAttTypeLast;
    return known ? CfgManager::GetRoleAttLanguage(attType) : "";
}

void CommonRewardItem::RefrshTravelUI(int type, int id, int num) {
    _itemId = id;
    switch (static_cast<DropType>(type)) {
        case DropType::Item: {
            const ItemCfg* row = CfgManager::GetCfg<ItemCfg>(id);
            Show(row ? std::string(UIHelper::ItemIconPath) + row->itemIcon : "", row ? CfgManager::GetLanguage(row->name) : "",
                 num);
            break;
        }
        case DropType::Att:
            // Only the tap target is shifted: attribute 3 stores 103 for JumpInfoView, while the
            // icon and name are still looked up with 3.
            _itemId = id + kAttItemOffset;
            Show(std::string(UIHelper::AttIconPath) + GetAttIcon(id), AttName(id), num);
            break;
        case DropType::GameCoin: {
            bool money = id == static_cast<int>(CoinType::Money);
            Show(money ? kGoldIcon : kDiamondIcon, money ? "金币" : "钻石", num);
            break;
        }
        default:
            Show("", "", num);
    }
}

void CommonRewardItem::RefreshByDropCfg(const DropCfg* droCfg) {
    // A row lacking a kind, id or amount leaves the cell exactly as it was, because index 0 of an
    // empty list must not be read.
    if (!droCfg || droCfg->dropType.empty() || droCfg->value1.empty() || droCfg->value2.empty()) return;
    RefrshTravelUI(droCfg->dropType[0], droCfg->value1[0], droCfg->value2[0]);
}

void CommonRewardItem::RefreshUI(int rewardId, int rewardNum, bool) {
    _itemId = rewardId + kAttItemOffset;
    Show(std::string(UIHelper::AttIconPath) + GetAttIcon(rewardId), AttName(rewardId), rewardNum);
}

void CommonRewardItem::Show(const std::string& icon, const std::string& name, int num) {
    itemName = name;
    // An empty path keeps the picture already set; name and number are overwritten even when the
    // name is blank.
    if (imageIcon && !icon.empty()) UIHelper::SetImage(imageIcon, icon, true);
    if (textName) textName->SetText(name);
    if (textNum) textNum->SetText(std::to_string(num));
}

void CommonRewardItem::JumpInfoView() {
    if (_itemId <= 0) return;
    StateSink::instance().OpenView("ItemInfoView", {_itemId, itemName});
}

CommonRewardItem* CommonRewardItem::Create(const std::string& name, engine::Node* parent) {
    engine::Button* cell = UILayout::MakeButton(name, parent, {0, 0}, {kSize - 15, kSize - 15}, UILayout::kPanel);
    auto* item = cell->node()->AddComponent<CommonRewardItem>();
    item->imageIcon = UILayout::Panel("imageIcon", cell->node(), {0, 15}, {90, 90}, UILayout::kIcon);
    // The icon takes no raycasts, so a tap on it reaches the cell's button behind it.
    item->imageIcon->SetRaycastTarget(false);
    item->textNum = UILayout::Label("textNum", cell->node(), {0, -50}, {140, 36}, "", 26);
    item->textName = UILayout::Label("textName", cell->node(), {0, 65}, {150, 30}, "", 20);
    cell->onClick.AddListener([item] { item->JumpInfoView(); });
    return item;
}
