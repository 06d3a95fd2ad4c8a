/*
 * Fills the two small cells of the games tab and handles their taps. Create wires each button to
 * its own component, so a tap acts on what the last RefreshUI or InitData stored: _itemId for a
 * reward cell, _cfg for an overview entry.
 */
#include "memories/MemoryCells.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "memories/MemoryDot.h"
#include "memories/MemoryProxy.h"
#include "state/CommonRewardItem.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr int kDropAtt = 2;  // DropType Att

}  // namespace

GameRewardItem* GameRewardItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos,
                                       float scale) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, {100, 100}, UILayout::kIcon);
    b->node()->transform()->SetLocalScale({scale, scale, 1});
    auto* cell = b->node()->AddComponent<GameRewardItem>();
    cell->imageIcon = UILayout::Panel("imageIcon", b->node(), {0, 8}, {80, 80}, UILayout::kIcon);
    cell->imageIcon->SetRaycastTarget(false);
    cell->textNum = UILayout::Label("textNum", b->node(), {0, -40}, {100, 30}, "", 22);
    b->onClick.AddListener([cell] { cell->JumpInfoView(); });
    return cell;
}

// Can be called again on the same cell with another reward; icon, amount and popup id are all
// replaced.
void GameRewardItem::RefreshUI(int type, int id, int num) {
    if (type == kDropAtt) {
        UIHelper::SetImage(imageIcon, std::string(UIHelper::AttIconPath) + CommonRewardItem::GetAttIcon(id),
                           false);
        // Attributes have no popup of their own, so they open as items shifted by 100: attribute 5
        // opens item 105.
        _itemId = id + 100;
    } else {
        // An id without an ItemCfg row is tolerated: the icon is left alone, while the id is still
        // stored.
        const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(id, false);
        if (item) UIHelper::SetImage(imageIcon, std::string(UIHelper::ItemIconPath) + item->itemIcon, false);
        _itemId = id;
    }
    if (textNum) textNum->SetText("x" + std::to_string(num));
}

void GameRewardItem::JumpInfoView() {
    if (_itemId > 0) ViewManager::OpenView(ViewType::ItemInfoView, {_itemId});
}

GamePreviewItem* GamePreviewItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, {260, 70}, UILayout::kTitleBar);
    auto* item = b->node()->AddComponent<GamePreviewItem>();
    item->textName = UILayout::Label("textName", b->node(), {0, 0}, {220, 60}, "", 24);
    item->imageLock = UILayout::Label("imageLock", b->node(), {-110, 0}, {40, 40}, "锁", 20)->node();
    item->imageRed = MemoryDot::Make("imageRed", b->node(), {120, 25});
    b->onClick.AddListener([item] { item->OnItemClick(); });
    return item;
}

// isUnlock is a snapshot taken here; RefreshRed does not update it or the lock, so an unlock shows
// after the next InitData.
void GamePreviewItem::InitData(const GameCfg* cfg) {
    _cfg = cfg;
    if (!cfg) return;
    if (textName) textName->SetText(CfgManager::GetLanguage(cfg->Name));
    isUnlock = MemoryProxy::IsGameUnlock(cfg->Id);
    if (imageLock) imageLock->SetActive(!isUnlock);
    RefreshRed();
}

void GamePreviewItem::RefreshRed() {
    if (!_cfg || !imageRed) return;
    bool red = false;
    // One grade whose state is true is enough to light the dot, and the short circuit then skips
    // the remaining queries. The order of the levels does not affect the result.
    for (int level : {1, 0, 2}) red = red || MemoryProxy::GetGameItemLevelState(_cfg->Id, level);
    MemoryDot::Set(imageRed, red);
}

void GamePreviewItem::OnItemClick() {
    if (_cfg) ListenerManager::Trigger(GEventType::RefreshMemoryListUI, {_cfg->Id});
}
