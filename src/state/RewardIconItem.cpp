/*
 * Builds a tappable reward icon whose frame button opens the item info view for the config row
 * last given to RefreshIcon.
 */
#include "state/RewardIconItem.h"

#include "config/CfgRows.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/StateSink.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

void RewardIconItem::RefreshIcon(const ItemCfg* cfg, const std::string& icon) {
    // Stored even when null, so a tap then does nothing, though the previous pictures stay. The
    // row is not copied and must outlive its use here.
    _cfg = cfg;
    if (!cfg) return;
    if (imageBg) UIHelper::SetImage(imageBg, std::string(UIHelper::ItemIconPath) + icon, true);
    if (imageIcon) UIHelper::SetImage(imageIcon, std::string(UIHelper::ItemIconPath) + cfg->itemIcon, true);
}

void RewardIconItem::JumpToItemInfoView() {
    if (_cfg) StateSink::instance().OpenView("ItemInfoView", {_cfg->Id});
}

RewardIconItem* RewardIconItem::Create(const std::string& name, engine::Node* parent) {
    engine::Button* frame = UILayout::MakeButton(name, parent, {0, 0}, {120, 120}, UILayout::kTitleBar);
    auto* item = frame->node()->AddComponent<RewardIconItem>();
    item->imageBg = frame->node()->GetComponent<engine::Image>();
    item->imageIcon = UILayout::Panel("imageIcon", frame->node(), {0, 0}, {96, 96}, UILayout::kIcon);
    // The icon lies over the frame and would otherwise catch the taps meant for its button.
    item->imageIcon->SetRaycastTarget(false);
    frame->onClick.AddListener([item] { item->JumpToItemInfoView(); });
    return item;
}
