/*
 * Builds and refreshes the cells of the collection pages: single pieces, a house that lays its
 * pieces out in a grid, and the preview entry of a house. Each Create makes the nodes and connects
 * the tap, and a later call supplies the config row. A piece takes its lock and first-click state
 * from MemoryProxy and redraws on ItemNumChanged, while a preview entry redraws its dot only when
 * told to.
 */
#include "memories/CollectionCells.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "memories/MemoryDot.h"
#include "memories/MemoryProxy.h"
#include "memories/MemoryRewards.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

CollectionItem* CollectionItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, {180, 200}, UILayout::kPanel);
    auto* item = b->node()->AddComponent<CollectionItem>();
    item->imageIcon = UILayout::Panel("imageIcon", b->node(), {0, 20}, {140, 140}, UILayout::kIcon);
    item->imageIcon->SetRaycastTarget(false);
    item->textName = UILayout::Label("textName", b->node(), {0, -75}, {170, 40}, "", 22);
    item->imageRed = MemoryDot::Make("imageRed", b->node(), {75, 85});
    // The item sits on the button's own node, so the captured pointer lives as long as the button
    // that calls it.
    b->onClick.AddListener([item] { item->JumpInfoView(); });
    return item;
}

void CollectionItem::RefreshUI(const ItemCfg* cfg, int rewardId) {
    _cfg = cfg;
    _rewardId = rewardId;
    // Without a row the old picture stays, but _cfg is now null, so taps and later refreshes do
    // nothing.
    if (!cfg) return;
    UIHelper::SetImage(imageIcon, std::string(UIHelper::ItemIconPath) + cfg->itemIcon);
    if (textName) textName->SetText(CfgManager::GetLanguage(cfg->name));
    RefreshGray();
}

void CollectionItem::RefreshGray() {
    if (!_cfg) return;
    isUnlock = MemoryProxy::GetIsItemUnlock(_cfg->Id);
    UIHelper::ImageSetGray(imageIcon, !isUnlock);
    if (!isUnlock) {
        if (imageRed) MemoryDot::Set(imageRed, false);
        // isFirstClick keeps its earlier value here; JumpInfoView tests isUnlock first, so it is
        // not consulted while the piece is locked.
        return;
    }
    // The proxy's answer is negated: true here means the first click is still to be made, which is
    // also what lights the dot.
    isFirstClick = !MemoryProxy::IsItemFirstClick(_cfg->Id);
    if (imageRed) MemoryDot::Set(imageRed, isFirstClick);
}

void CollectionItem::JumpInfoView() {
    if (!_cfg || !isUnlock) return;
    // The claim may call back after this cell has been destroyed. The handle then tests false,
    // where a captured this would dangle.
    engine::Handle<CollectionItem> self(this);
    auto refresh = [self] {
        if (self) self->RefreshGray();
    };
    // The first tap on an unlocked piece goes to the reward. If the claim is accepted, the tap
    // ends there and the info window needs another one; if it is refused, the window opens at
    // once.
    if (isFirstClick && MemoryRewards::ClaimFirstClick(_cfg->Id, _rewardId, refresh)) {
        RefreshGray();
        return;
    }
    ViewManager::OpenView(ViewType::ItemInfoView, {_cfg->Id});
}

void CollectionItem::OnEnable() {
    // The last argument marks this cell as the owner, which is what RemoveAll(this) goes by in
    // OnDisable and OnDestroy.
    ListenerManager::Add(GEventType::ItemNumChanged,
                         {{this, "CollectionItem::RefreshGray"}, [this](const EventArgs&) { RefreshGray(); }},
                         this);
}

void CollectionItem::OnDisable() {
    ListenerManager::RemoveAll(this);
}

void CollectionItem::OnDestroy() {
    ListenerManager::RemoveAll(this);
}

HouseItem* HouseItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Node* root = UILayout::Rect(name, parent, pos, {620, 540});
    auto* house = root->AddComponent<HouseItem>();
    UILayout::Panel("Bg", root, {0, 0}, {620, 540}, {0.9f, 0.84f, 0.74f, 1})->SetRaycastTarget(false);
    house->collectionContent = UILayout::Rect("collectionContent", root, {0, 0}, {600, 520});
    return house;
}

// Pieces sit three to a row; a piece without its first-click drop is left out (logged).
void HouseItem::RereshUI(const CollectionHouseCfg* row) {
    if (!row) return;
    // Cells are created on the first call only; later calls refill the ones already there.
    if (collectionTfList.empty()) {
        for (size_t i = 0; i < row->ItemId.size(); ++i) {
            if (i >= row->CollectionReward.size()) {
                engine::Log::Error("HouseItem: house " + std::to_string(row->Id) +
                                   " has no first-click reward for " + std::to_string(row->ItemId[i]));
                // Stops instead of skipping ahead, because cell i, ItemId[i] and
                // CollectionReward[i] share one index in the loop below.
                break;
            }
            // Columns lie at -200, 0 and 200, and each row is 220 lower. The fifth piece, i = 4,
            // is in column 1 of row 1, so it stands at x 0, y 130 - 220 = -90 and is named
            // CollectionItem5.
            float x = -200.0f + 200.0f * static_cast<float>(i % 3);
            float y = 130.0f - 220.0f * static_cast<float>(i / 3);
            collectionTfList.push_back(
                CollectionItem::Create("CollectionItem" + std::to_string(i + 1), collectionContent, {x, y}));
        }
    }
    for (size_t i = 0; i < collectionTfList.size(); ++i)
        collectionTfList[i]->RefreshUI(CfgManager::GetCfg<ItemCfg>(row->ItemId[i], false),
                                       row->CollectionReward[i]);
}

CollectionPreviewItem* CollectionPreviewItem::Create(const std::string& name, engine::Node* parent,
                                                     engine::Vec2 pos) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, {260, 70}, UILayout::kTitleBar);
    auto* item = b->node()->AddComponent<CollectionPreviewItem>();
    item->textName = UILayout::Label("textName", b->node(), {0, 0}, {240, 60}, "", 24);
    item->red = MemoryDot::Make("red", b->node(), {120, 25});
    b->onClick.AddListener([item] { item->OnItemClick(); });
    return item;
}

void CollectionPreviewItem::InitData(const CollectionHouseCfg* row) {
    _cfg = row;
    // A null row leaves the caption as it was, and RefreshRed then leaves the dot alone too.
    if (row && textName) textName->SetText(CfgManager::GetLanguage(row->Name));
    RefreshRed();
}

void CollectionPreviewItem::RefreshRed() {
    // Either answer lights the dot, so it goes out only when both are false for this house.
    if (_cfg && red)
        MemoryDot::Set(red, MemoryProxy::IsCollectionUnlockById(_cfg->Id) ||
                                MemoryProxy::IsCollectionirstClickById(_cfg->Id));
}

void CollectionPreviewItem::OnItemClick() {
    // The tap opens nothing itself; it sends the house's Id with the event and leaves the response
    // to the listeners.
    if (_cfg) ListenerManager::Trigger(GEventType::CloseCollectionPreview, {_cfg->Id});
}
