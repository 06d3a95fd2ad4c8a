/*
 * Builds one row that has two faces on the same button and switches between them: the attribute
 * face under AttObj, and a condition text beside it. SetAttData and SetLimitData each turn one
 * face on and the other off, so the later call decides what is seen. SetAttData also stores the
 * item id that a tap passes to the item window.
 */
#include "house/RUpgradeAttItem.h"

#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr engine::Color kRow{0.9f, 0.86f, 0.78f, 1};

}  // namespace

RUpgradeAttItem* RUpgradeAttItem::Build(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, {220, 28}, kRow, "", "");
    auto* item = b->node()->AddComponent<RUpgradeAttItem>();
    item->AttObj = UILayout::Stretch("AttObj", b->node());
    item->Icon = UILayout::Panel("Icon", item->AttObj, {-95, 0}, {24, 24}, UILayout::kIcon);
    item->Icon->SetRaycastTarget(false);
    item->AttNameText = UILayout::Label("AttNameText", item->AttObj, {-35, 0}, {90, 28}, "", 18);
    item->AttText = UILayout::Label("AttText", item->AttObj, {35, 0}, {60, 28}, "", 18);
    item->AddText = UILayout::Label("AddText", item->AttObj, {85, 0}, {50, 28}, "", 18);
    // Parented to the button and not to AttObj, so that hiding AttObj leaves the condition text
    // visible.
    item->LimitText = UILayout::Label("LimitText", b->node(), {0, 0}, {220, 28}, "", 16);
    item->LimitText->node()->SetActive(false);
    b->onClick.AddListener([item] { item->OnClick(); });
    return item;
}

void RUpgradeAttItem::SetAttData(int type, int value, int addValue) {
    if (AttObj) AttObj->SetActive(true);
    if (LimitText) LimitText->node()->SetActive(false);
    if (AttText) AttText->SetText("+" + std::to_string(value));
    if (AddText) {
        AddText->SetText("+" + std::to_string(addValue));
        AddText->node()->SetActive(addValue > 0);
    }
    ImageExtensions::SetAttIconBgByType(Icon, type);
    if (AttNameText) AttNameText->SetText(CfgManager::GetRoleAttLanguage(type));
    // Attribute types map to item ids by a fixed offset of 100: type 3 opens item 103. Until this
    // has run the id is 0 and OnClick ignores taps.
    _itemId = type + 100;
}

void RUpgradeAttItem::SetLimitData(const std::string& text, int type) {
    if (AttObj) AttObj->SetActive(false);
    if (!LimitText) return;
    LimitText->node()->SetActive(true);
    LimitText->SetText(text);
    // The type indexes the colour table; one outside it keeps the row's previous colour.
    if (type >= 0 && type < static_cast<int>(UIHelper::LimitTextColor.size()))
        LimitText->SetColor(UIHelper::LimitTextColor[type]);
}

void RUpgradeAttItem::OnClick() {
    if (_itemId > 0) ViewManager::OpenView(ViewType::ItemInfoView, {_itemId});
}
