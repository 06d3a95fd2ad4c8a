/*
 * Builds and fills one reward panel: a background, a title and a grid of item icons whose frame
 * depends on the level. Create lays out an empty panel with the height for zero items, and
 * RefreshUI then sizes it to the items given and can be called again with other contents.
 */
#include "liveops/LevelItem.h"

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/RewardIconItem.h"
#include "ui/frame/UILayout.h"

std::string LevelItem::Frame(int level) {
    return level == 1 ? "di_sldjkuang01" : level == 2 ? "di_sldjkuang02" : "di_sldjkuang03";
}

LevelItem* LevelItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Node* root = UILayout::Rect(name, parent, pos, {kWidth, Height(0)});
    auto* item = root->AddComponent<LevelItem>();
    UILayout::Panel("Bg", root, {0, 0}, {kWidth, Height(0)}, UILayout::kPanel)->SetRaycastTarget(false);
    item->textName = UILayout::Label("textName", root, {0, 0}, {kWidth, 40}, "", 26);
    item->iconContent = UILayout::Rect("iconContent", root, {0, 0}, {kWidth, Height(0)});
    return item;
}

void LevelItem::RefreshUI(const std::vector<const ItemCfg*>& items, const std::string& name, int level) {
    // The title and icons are placed from height / 2, so the height has to be worked out before
    // either is positioned.
    float height = Height(static_cast<int>(items.size()));
    if (auto* rt = node()->rectTransform()) rt->SetSizeDelta({kWidth, height});
    if (auto* bg = node()->FindChild("Bg")) bg->rectTransform()->SetSizeDelta({kWidth, height});
    if (textName) {
        textName->SetText(name);
        textName->node()->rectTransform()->SetAnchoredPosition({0, height / 2 - 30});
    }
    // The old icons are destroyed and the list emptied before the new ones are made, so a repeated
    // refresh neither stacks icons nor keeps pointers to destroyed nodes.
    for (engine::Node* n : iconCtr) engine::Node::Destroy(n);
    iconCtr.clear();
    if (!iconContent) return;
    for (size_t i = 0; i < items.size(); ++i) {
        RewardIconItem* icon = RewardIconItem::Create("rewardIcon" + std::to_string(i), iconContent);
        // Icons fill a row from left to right, then move down, in steps of 130. Column 0 sits at x
        // = -195 and column 3 at 195; row 1 lies at height / 2 - 240.
        int row = static_cast<int>(i) / kPerRow, col = static_cast<int>(i) % kPerRow;
        icon->node()->rectTransform()->SetAnchoredPosition(
            {-195.0f + 130.0f * static_cast<float>(col), height / 2 - 110.0f - 130.0f * static_cast<float>(row)});
        icon->node()->transform()->SetLocalScale({0.75f, 0.75f, 1});
        icon->RefreshIcon(items[i], Frame(level));
        iconCtr.push_back(icon->node());
    }
}
