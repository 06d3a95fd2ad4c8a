/*
 * Builds and runs one decoration cell. MakeNode lays out the parts under fixed names and BindParts
 * finds them by the same names, so a rename must be made in both. Fill stores the id and its item
 * row, then draws. RefreshFragament settles the state through DecorateCellState, and CheckWear
 * afterwards reuses that state for the red point, so it has to run second. Item-count and mix
 * events lead back to RefreshFragament while the cell is enabled.
 */
#include "characters/DecorateCell.h"

#include <algorithm>

#include "characters/CharactersUi.h"
#include "characters/DecorateTexts.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/ui/Image.h"
#include "state/ItemProxy.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/Theme.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"

using namespace CharactersUi;

engine::Node* DecorateCell::MakeNode(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Node* n = UILayout::MakeButton(name, parent, pos, {104, 140}, UILayout::kIcon, "", "")->node();
    // The mark is 8 units larger than the button each way, which leaves a rim of 4 on every side.
    // As first sibling it is drawn behind the icon and texts.
    UILayout::Panel("SelImgObj", n, {0, 0}, {112, 148}, UILayout::kTitleBar)->node()->SetAsFirstSibling();
    UILayout::Panel("Icon", n, {0, 20}, {80, 80}, UILayout::kPanel);
    UILayout::Label("NameText", n, {0, -44}, {104, 40}, "", 16);
    // Inside the cell's top-left corner, wide enough for its word: a cell at the list's left edge
    // keeps it on the screen.
    engine::Node* wear = UILayout::Panel("WearNode", n, {-22, 54}, {56, 26}, UILayout::kConfirm)->node();
    UILayout::Label("Text", wear, {0, 0}, {56, 26}, CfgManager::GetLanguage(DecorateTexts::kWearing), 14);
    engine::Node* frag = UILayout::Rect("FragamentNode", n, {0, -62}, {104, 24});
    UILayout::Panel("FragamentIcon", frag, {-40, 0}, {22, 22}, UILayout::kPanel);
    UILayout::Bar("ProgressBarCtl", frag, {10, 0}, {70, 14}, ProgressBarMode::FILLED);
    UILayout::Label("ProgressText", frag, {10, 0}, {80, 24}, "", 14, engine::TextAnchor::MiddleCenter,
                    Theme::kTextLight);  // over the bar's dark track
    UILayout::RedDot("RedPoint", n, {44, 62}, 22);
    return n;
}

void DecorateCell::Awake() {
    BindParts();
}

void DecorateCell::BindParts() {
    // Fill, SetSelect and Awake all come through here in whatever order they happen. A second pass
    // would add a second click listener and hide the marks again.
    if (_bound) return;
    _bound = true;
    engine::Node* n = node();
    auto find = [n](const char* path) { return n->Find(path); };
    auto image = [&](const char* path) { engine::Node* c = find(path); return c ? c->GetComponent<engine::Image>() : nullptr; };
    auto text = [&](const char* path) { engine::Node* c = find(path); return c ? c->GetComponent<engine::Text>() : nullptr; };
    Icon = image("Icon");
    NameText = text("NameText");
    SelImgObj = find("SelImgObj");
    WearNode = find("WearNode");
    FragamentNode = find("FragamentNode");
    FragamentIcon = image("FragamentNode/FragamentIcon");
    ProgressText = text("FragamentNode/ProgressText");
    if (engine::Node* bar = find("FragamentNode/ProgressBarCtl")) ProgressBarCtl = bar->GetComponent<ProgressBar>();
    if (engine::Node* dot = find("RedPoint")) RedPoint = dot->GetComponent<UIRedPoint>();
    if (auto* b = n->GetComponent<engine::Button>()) b->onClick.AddListener([this] { OnClick(); });
    SetActive(SelImgObj, false);
    SetActive(WearNode, false);
    if (RedPoint) RedPoint->Hide(false);
}

void DecorateCell::OnEnable() {
    // Events sent while the cell was disabled were missed, so the state is redrawn before
    // listening starts.
    RefreshFragament();
    CheckWear();
    SetActive(SelImgObj, _isSel);
    // An event without arguments redraws the cell unconditionally; otherwise its first argument
    // must be an int item id.
    auto follow = [this](const EventArgs& a) { RefreshFragament(a.empty() ? std::nullopt : std::optional<int>(EventArg<int>(a, 0))); };
    ListenerManager::Add(GEventType::ItemNumChanged, {{this, "DecorateCell::ItemNumChanged"}, follow}, this);
    ListenerManager::Add(GEventType::DecorateMix, {{this, "DecorateCell::DecorateMix"}, follow}, this);
}

void DecorateCell::OnDisable() {
    // Matches the owner passed as the last argument of both Add calls.
    ListenerManager::RemoveAll(this);
}

void DecorateCell::Fill(int decorateId) {
    // A cell may be filled before it wakes, when its parts are not bound yet.
    BindParts();
    _decorateId = decorateId;
    _itemCfg = CfgManager::GetCfg<ItemCfg>(decorateId, false);
    // Without an item row the parts keep their earlier look, and later refreshes return early
    // because _itemCfg is null.
    if (!_itemCfg) return;
    if (Icon) UIHelper::SetImage(Icon, std::string(UIHelper::ItemIconPath) + _itemCfg->itemIcon, false);
    SetText(NameText, CfgManager::GetLanguage(_itemCfg->name, false));
    RefreshFragament();
    CheckWear();
}

int DecorateCell::FragamentId() const {
    // The row's itemValue holds the fragment's id first and the number needed second; 0 stands for
    // no fragment.
    return _itemCfg && !_itemCfg->itemValue.empty() ? _itemCfg->itemValue[0] : 0;
}

int DecorateCell::FragamentNeedNum() const {
    return _itemCfg && _itemCfg->itemValue.size() >= 2 ? _itemCfg->itemValue[1] : 0;
}

void DecorateCell::SetSelect(bool isSel) {
    BindParts();
    _isSel = isSel;
    SetActive(SelImgObj, isSel);
}

void DecorateCell::OnClick() {
    // A tap does not mark the cell itself: only SetSelect changes _isSel, so the callback has to
    // call it.
    if (_isSel) return;
    if (_clickCB) _clickCB(this);
}

void DecorateCell::RefreshFragament(std::optional<int> itemId) {
    if (!_itemCfg) return;
    if (itemId && *itemId != FragamentId() && *itemId != _decorateId) return;
    DecorateCellState s = DecorateCellState::Of(_decorateId, IsWorn());
    _funcType = s.type;
    // Change and Wear are the two states given when the item count is above zero; the fragment
    // part shows in the other two.
    bool held = s.type == DecorateFuncType::Change || s.type == DecorateFuncType::Wear;
    SetActive(FragamentNode, !held);
    if (!held) {
        int have = ItemProxy::GetItemNum(FragamentId()), need = FragamentNeedNum();
        // With 3 of 10 the bar stands at 0.3. With 12 of 10 it is capped at 1 while the text still
        // reads 12/10. A need of 0 gives a full bar and avoids the division.
        if (ProgressBarCtl) ProgressBarCtl->SetProgress(need > 0 ? std::min(1.0f, static_cast<float>(have) / need) : 1.0f);
        SetText(ProgressText, std::to_string(have) + "/" + std::to_string(need));
        if (const ItemCfg* frag = CfgManager::GetCfg<ItemCfg>(FragamentId(), false); frag && FragamentIcon)
            UIHelper::SetImage(FragamentIcon, std::string(UIHelper::ItemIconPath) + frag->itemIcon, false);
    }
    if (RedPoint) RedPoint->ShowOrHide(s.dot, false);
    SetActive(WearNode, s.type == DecorateFuncType::Wear);
}

void DecorateCell::CheckWear() {
    // An inactive cell is skipped, because OnEnable repeats this check when it is shown.
    if (!_itemCfg || !node()->activeInHierarchy()) return;
    SetActive(WearNode, IsWorn());
    // Relies on _funcType from the last RefreshFragament; the dot shows for a new decoration or
    // one that can be mixed.
    if (RedPoint) RedPoint->ShowOrHide(DecorateProxy::IsNewGet(_decorateId) || _funcType == DecorateFuncType::Mix, false);
}
