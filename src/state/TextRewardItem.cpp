/*
 * Fills one reward line with an icon, a name and a "+amount" text. Create builds the nodes and
 * sets the component's fields, after which RefreshUI can be called again to show another reward.
 */
#include "state/TextRewardItem.h"

#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/CommonRewardItem.h"
#include "state/EconomyTypes.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

std::string TextRewardItem::GetAttIcon(int attType) {
    return CommonRewardItem::GetAttIcon(attType);
}

// The meaning of id depends on type: an attribute type for DropType::Att, otherwise an ItemCfg id.
// An id without a row leaves name and icon empty, so the text is blanked, the previous picture
// stays and the amount is still written (50 gives "+50").
void TextRewardItem::RefreshUI(int type, int id, int num) {
    std::string icon, name;
    if (type == static_cast<int>(DropType::Att)) {
        icon = std::string(UIHelper::AttIconPath) + GetAttIcon(id);
        name = CommonRewardItem::AttName(id);
    } else if (const ItemCfg* row = CfgManager::GetCfg<ItemCfg>(id)) {
        icon = std::string(UIHelper::ItemIconPath) + row->itemIcon;
        name = CfgManager::GetLanguage(row->name);
    }
    if (itemIcon && !icon.empty()) UIHelper::SetImage(itemIcon, icon, false);
    if (desc) desc->SetText(name);
    if (itemNum) itemNum->SetText("+" + std::to_string(num));
}

TextRewardItem* TextRewardItem::Create(const std::string& name, engine::Node* parent) {
    engine::Node* line = UILayout::Rect(name, parent, {0, 0}, {420, 56});
    auto* item = line->AddComponent<TextRewardItem>();
    item->itemIcon = UILayout::Panel("itemIcon", line, {-170, 0}, {48, 48}, UILayout::kIcon);
    item->itemIcon->SetRaycastTarget(false);
    item->desc = UILayout::Label("desc", line, {-20, 0}, {240, 48}, "", 26, engine::TextAnchor::MiddleLeft);
    item->itemNum = UILayout::Label("itemNum", line, {150, 0}, {120, 48}, "", 26, engine::TextAnchor::MiddleRight);
    return item;
}
