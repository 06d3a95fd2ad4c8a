/*
 * Builds a cost cell with an icon and a text, and fills it for one attribute. SetUI gets the
 * picture from IconPath and hides the icon when there is none.
 */
#include "jobs/ConsumeItem.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/AttType.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

// An id without a picture gets the bare folder path back, and SetUI takes exactly that value to
// mean "no icon", so the two must change together.
std::string ConsumeItem::IconPath(int itemId) {
    std::string path = UIHelper::AttIconPath;
    if (itemId == static_cast<int>(AttType::Spirit)) return path + "ic_tl";
    if (itemId == static_cast<int>(AttType::Mood)) return path + "ic_xq";
    return path;
}

void ConsumeItem::SetUI(int, int itemId, const std::string& name) {
    if (numText) numText->SetText(name);
    std::string path = IconPath(itemId);
    bool hasIcon = path != UIHelper::AttIconPath;
    if (icon) {
        icon->node()->SetActive(hasIcon);
        if (hasIcon) UIHelper::SetImage(icon, path, false);
    }
}

ConsumeItem* ConsumeItem::Create(engine::Node* parent, int index) {
    // Cells are 110 apart around the parent's centre: indexes 0, 1 and 2 land at x -110, 0 and
    // 110.
    engine::Node* n = UILayout::Rect("ConsumeItem" + std::to_string(index), parent,
                                     {-110.0f + 110.0f * static_cast<float>(index), 0}, {100, 40});
    auto* item = n->AddComponent<ConsumeItem>();
    item->icon = UILayout::Panel("Icon", n, {-32, 0}, {32, 32}, UILayout::kIcon);
    item->numText = UILayout::Label("NumText", n, {16, 0}, {70, 36}, "", 24);
    return item;
}
