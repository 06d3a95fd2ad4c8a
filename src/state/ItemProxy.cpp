/*
 * Keeps the player's item counts in the saved item list, with two lookup indexes beside it that
 * live only in memory. AddItem routes coin items to the currencies; for other items it changes the
 * entry, with AddNewItem and DelteItem keeping list and indexes in step, then saves and announces
 * the change. Init must run once the save record and config are loaded, and again if the list is
 * replaced from outside, because lookups trust the indexes.
 */
#include "state/ItemProxy.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "state/IntConvert.h"
#include "state/StateHooks.h"

namespace {

constexpr int kTaskItemHeld1 = 8;  // TaskType values re-checked after a change
constexpr int kTaskItemHeld2 = 9;
constexpr int kTaskPhotoWall = 10;
constexpr int kTaskCollection = 11;  // a collection is complete once its last piece arrives
constexpr int kTaskItemGain = 22;

struct ItemState {
    std::unordered_map<int, size_t> byId;  // id -> position in itemList
    std::map<int, std::vector<int>> byType;
};

ItemState& State() {
    static ItemState s;
    return s;
}

std::vector<ItemInfo>& List() {
    return PlayerPrefsManager::userData.itemList;
}

// Rebuilds the whole map, since erasing one entry shifts the position of those behind it.
void IndexIds() {
    State().byId.clear();
    for (size_t i = 0; i < List().size(); ++i) State().byId[List()[i].Id] = i;
}

// The pointer goes into the vector itself, so adding or erasing an entry invalidates it.
ItemInfo* Find(int id) {
    auto it = State().byId.find(id);
    return it == State().byId.end() ? nullptr : &List()[it->second];
}

}  // namespace

void ItemProxy::Init() {
    State() = ItemState{};
    IndexIds();
    // Passing false keeps decorations already owned from being reported as newly gained.
    for (const ItemInfo& info : List()) AddIdToTypeDic(info.Id, false);
}

void ItemProxy::AddItem(int id, int num) {
    if (num == 0) return;
    const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(id);
    if (!cfg) return;
    if (cfg->itemType == static_cast<int>(ItemType::Coins)) {
        int coin = cfg->itemValue.empty() ? 0 : cfg->itemValue[0];
        if (coin == static_cast<int>(CoinType::Diamond)) PlayerPrefsManager::AddDiamond(num);
        if (coin == static_cast<int>(CoinType::Money)) PlayerPrefsManager::AddMoney(num);
        return;
    }
    int before = GetItemNum(id);
    if (ItemInfo* held = Find(id)) {
        // Summed in 64 bits and saturated, so a huge gain cannot wrap to a negative count and
        // delete the entry. Holding 3 and taking 5 gives -2, which removes the entry, and the
        // count then reads 0.
        held->Num = IntConvert::Clamp(static_cast<long long>(held->Num) + num);
        if (held->Num <= 0) DelteItem(id);
    } else {
        AddNewItem(id, num);
    }
    if (PlayerPrefsManager::LedgerOn())
        PlayerPrefsManager::LedgerLine("item " + std::to_string(id) + " " + std::to_string(before) + " " +
                                       std::to_string(num) + " " + std::to_string(GetItemNum(id)));
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::ItemNumChanged, {id});
    for (int task : {kTaskItemHeld1, kTaskItemHeld2, kTaskPhotoWall, kTaskCollection}) StateHooks::CheckCompleted(task);
    ListenerManager::Trigger(GEventType::TaskCountAdd, {kTaskItemGain, id, num});
}

int ItemProxy::GetItemNum(int id) {
    const ItemInfo* held = Find(id);
    return held ? held->Num : 0;
}

const std::vector<int>& ItemProxy::GetIdListByType(int type) {
    // A shared empty list lets a type without items return a valid reference without adding a key
    // to the map.
    static const std::vector<int> kNone;
    auto it = State().byType.find(type);
    return it == State().byType.end() ? kNone : it->second;
}

void ItemProxy::AddIdToTypeDic(int id, bool isNew) {
    const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(id);
    if (!cfg) return;
    std::vector<int>& ids = State().byType[cfg->itemType];
    // An id enters its type list once, so a repeated call neither duplicates it nor reports the
    // decoration again.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
    if (cfg->itemType == static_cast<int>(ItemType::Decoration) && isNew) StateHooks::DecorateNewGet(id);
}

void ItemProxy::AddNewItem(int id, int num) {
    if (num <= 0 || Find(id)) return;
    List().push_back(ItemInfo{id, num});
    State().byId[id] = List().size() - 1;
    AddIdToTypeDic(id, true);
    ListenerManager::Trigger(GEventType::GetNewItem, {id});
}

void ItemProxy::DelteItem(int id) {
    const ItemInfo* held = Find(id);
    if (!held || held->Num > 0) return;
    if (const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(id, false)) {
        auto it = State().byType.find(cfg->itemType);
        if (it != State().byType.end()) std::erase(it->second, id);
    }
    // Uses the old position, so it must come before IndexIds renumbers the list.
    List().erase(List().begin() + static_cast<std::ptrdiff_t>(State().byId[id]));
    IndexIds();
    ListenerManager::Trigger(GEventType::ItemDelete, {id});
}

void ItemProxy::Reset() {
    State() = ItemState{};
}
