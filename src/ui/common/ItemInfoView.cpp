/*
 * Shows one item's icon, name and description, looked up by id in the ItemCfg table. OnOpen keeps
 * the id in _itemId and numbers the open in iconRequest_; texts are set at once, while the icon
 * may arrive later. The icon's callback compares its number with the current one to notice that
 * another open has come in between.
 */
#include "ui/common/ItemInfoView.h"

#include "config/CfgManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

void ItemInfoView::Bind() {
    imageIcon = BindComponent<engine::Image>("Bg/imageIcon");
    textName = BindComponent<engine::Text>("Bg/textName");
    textDesc = BindComponent<engine::Text>("Bg/textDesc");
    if (auto* b = BindComponent<engine::Button>("Bg/btnClose"))
        b->onClick.AddListener([this] { OnBtnCloseClick(); });
}

void ItemInfoView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    if (!data.empty()) {
        // A first element that is not an integer also leaves the previous id in place; before any
        // id was given that is 0.
        if (auto id = ViewIntArg(data, 0)) _itemId = *id;
    }
    // Counted before the lookup, so that an open without a row also makes earlier icon requests
    // outdated.
    ++iconRequest_;
    const ItemCfg* row = CfgManager::GetCfg<ItemCfg>(_itemId);
    if (!row) {
        if (imageIcon) imageIcon->SetSprite(nullptr);
        if (textName) textName->SetText("");
        if (textDesc) textDesc->SetText("");
        return;
    }
    if (imageIcon) {
        // An icon asked for by an earlier open may arrive after this one: it must not stay on an
        // item without a row.
        engine::Handle<engine::Component> self(this);
        UIHelper::SetImage(
            imageIcon, std::string(UIHelper::ItemIconPath) + row->itemIcon, false,
            [this, self, request = iconRequest_] {
                // Example: open 1 asks for an icon, open 2 has an id without a row. When the icon
                // of open 1 arrives, 1 differs from 2 and the row is missing, so the sprite is
                // removed. self is tested first because the window may be gone by then.
                if (self && request != iconRequest_ && !CfgManager::GetCfg<ItemCfg>(_itemId, false))
                    imageIcon->SetSprite(nullptr);
            });
    }
    if (textName) textName->SetText(CfgManager::GetLanguage(row->name));
    if (textDesc) textDesc->SetText(CfgManager::GetLanguage(row->desc));
}

void ItemInfoView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<ItemInfoView>();
    engine::Vec2 size{560, 520};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, true);
    UILayout::Panel("IconBg", bg, {0, 120}, {180, 180}, UILayout::kTitleBar)->SetRaycastTarget(false);
    UILayout::Panel("imageIcon", bg, {0, 120}, {150, 150}, UILayout::kIcon)->SetRaycastTarget(false);
    UILayout::Label("textName", bg, {0, -10}, {480, 56}, "", 34);
    UILayout::Label("textDesc", bg, {0, -140}, {480, 180}, "", 26, engine::TextAnchor::UpperCenter);
    PopupLayout::CloseButton(bg, size);
}
