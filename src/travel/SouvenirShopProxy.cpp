/*
 * Stocks, scores, sells from and removes the shops kept in the running trip's record, in two
 * parallel lists matched by ornament id. Stocking reads the map's pools, then draws one good for
 * each slot; the score replaces the unset budget later, and buying spends it. The budget and all
 * bought marks sit in the first good's vector, so every sale writes there whichever slot is
 * bought.
 */
#include "travel/SouvenirShopProxy.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/util/ListHelper.h"
#include "core/util/RandomWeightHelper.h"
#include "engine/core/Log.h"
#include "state/AttType.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"

namespace {

// Goods of this type are offered only while the player owns none of the item.
constexpr int kCollectionGood = 1;

NewTravelData& Trip() {
    return PlayerPrefsManager::userData.newTravelData;
}

// Kind 0 makes Buy refuse the slot. The vector keeps all nine entries because an empty first slot
// must still hold the budget at 5 and the marks at 6 to 8.
std::vector<int> EmptyGood() {
    return {0, 0, 0, 0, 0, -1, 0, 0, 0};
}

}  // namespace

// Also clears the reserved pieces, so it has to run before the draws of a stocking and not between
// them.
std::vector<int> SouvenirShopProxy::GetItemPoolFromMapID(int mapId) {
    savePassCollectionItemID.clear();
    std::vector<int> pools;
    for (const ShopCfg* s : CfgManager::GetCfgList<ShopCfg>())
        if (s->MapId == mapId) pools.push_back(s->Pool);
    return pools;
}

// Goods and weights grow together, so the drawn position picks the matching good. Without a pick
// the result is empty and the caller leaves the slot unsold.
std::optional<std::vector<int>> SouvenirShopProxy::GetItemFromPool(int pool, int budget) {
    const std::vector<int>& team = Trip().teamID;
    std::vector<std::vector<int>> goods;
    std::vector<int> weights;
    for (const CommodityCfg* c : CfgManager::GetCfgList<CommodityCfg>()) {
        if (c->PoolId != pool) continue;
        // Role 0 suits every party; another role must be travelling in the team.
        if (c->Role != 0 && std::find(team.begin(), team.end(), c->Role) == team.end()) continue;
        if (c->CommodityType == kCollectionGood) {
            auto& passed = savePassCollectionItemID;
            // Owned pieces and pieces already reserved are skipped. A piece that was a candidate
            // in the first pool is not offered by the second, even if the first draw took another
            // good.
            if (ItemProxy::GetItemNum(c->ItemID) != 0 ||
                std::find(passed.begin(), passed.end(), c->ItemID) != passed.end())
                continue;
            passed.push_back(c->ItemID);  // reserved as a candidate: one slot per piece
        }
        goods.push_back({c->DropId, c->ItemID, c->Num, c->Score, c->Pro, budget, 0, 0, 0});
        weights.push_back(c->Pro);
    }
    std::optional<int> pick = RandomWeightHelper::RandomWeight(weights);
    if (!pick) return std::nullopt;
    return goods[static_cast<size_t>(*pick)];
}

void SouvenirShopProxy::InitNewSouvenirShopData(int ornamentId) {
    std::vector<int> pools = GetItemPoolFromMapID(Trip().mapID);
    if (pools.empty()) {
        engine::Log::Error("商品池为空");
        return;
    }
    if (pools.size() < kGoods) engine::Log::Error("当前地图积分商品池不够3个");
    SouvenirShopData shop;
    std::vector<int>* slots[kGoods] = {&shop.value0, &shop.value1, &shop.value2};
    for (size_t i = 0; i < kGoods; ++i) {
        // Pools after the third are not used, and a map with two pools leaves the third slot
        // empty.
        std::optional<std::vector<int>> g = i < pools.size() ? GetItemFromPool(pools[i], -1) : std::nullopt;
        if (!g) engine::Log::Warning("SouvenirShopProxy: slot " + std::to_string(i) + " of ornament " +
                                     std::to_string(ornamentId) + " has no good to offer; it stays empty");
        *slots[i] = g ? *g : EmptyGood();
    }
    NewTravelData& d = Trip();
    ListHelper::SetListLikeDictionary(d.souvenirItemDataListKey, d.souvenirItemDataListValue, ornamentId, shop);
}

// The pointer leads into the record's own list, so do not keep it once a shop is added or removed.
SouvenirShopData* SouvenirShopProxy::Find(int ornamentId) {
    NewTravelData& d = Trip();
    for (size_t i = 0; i < d.souvenirItemDataListKey.size() && i < d.souvenirItemDataListValue.size(); ++i)
        if (d.souvenirItemDataListKey[i] == ornamentId) return &d.souvenirItemDataListValue[i];
    return nullptr;
}

// Each index other than 0 and 1 gives the third good, so callers check the range first.
const std::vector<int>& SouvenirShopProxy::Good(const SouvenirShopData& s, int index) {
    return index == 0 ? s.value0 : index == 1 ? s.value1 : s.value2;
}

void SouvenirShopProxy::SetSouvenirShopScore(int ornamentId, int score) {
    SouvenirShopData* s = Find(ornamentId);
    if (!s) {
        engine::Log::Error("SouvenirShopProxy: ornament " + std::to_string(ornamentId) + " has no shop; the score " +
                           std::to_string(score) + " is not kept");
        return;
    }
    // A negative score becomes 0, which keeps -1 for a shop whose score is not set.
    s->value0[kBudget] = std::max(0, score);
}

void SouvenirShopProxy::RemoveSouvenirShopData(int ornamentId) {
    NewTravelData& d = Trip();
    if (!Find(ornamentId)) {
        engine::Log::Debug("Mirel keyID is not exist");
        return;
    }
    ListHelper::RemoveListLikeDictionary(d.souvenirItemDataListKey, d.souvenirItemDataListValue, ornamentId);
}

int SouvenirShopProxy::Budget(int ornamentId) {
    const SouvenirShopData* s = Find(ornamentId);
    return s ? s->value0[kBudget] : -1;
}

bool SouvenirShopProxy::IsBought(int ornamentId, int index) {
    const SouvenirShopData* s = Find(ornamentId);
    return s && index >= 0 && index < kGoods && s->value0[static_cast<size_t>(kBoughtMark + index)] == 1;
}

SouvenirShopProxy::Buying SouvenirShopProxy::Buy(int ornamentId, int index) {
    SouvenirShopData* s = Find(ornamentId);
    if (!s || index < 0 || index >= kGoods) return Buying::NoGood;
    const std::vector<int> g = Good(*s, index);
    if (g[0] == 0) return Buying::NoGood;
    int& mark = s->value0[static_cast<size_t>(kBoughtMark + index)];
    if (mark == 1) return Buying::AlreadyBought;
    int& budget = s->value0[kBudget];
    // An unset budget of -1 is below even a price of 0, so nothing sells before the score arrives.
    // With 50 points and a price of 30, 20 remain, and another good at 30 is refused.
    if (budget < g[3]) return Buying::NotEnough;
    budget -= g[3];
    mark = 1;
    if (g[0] == Attribute)
        RoleProxy::AddAtt(static_cast<AttType>(g[1]), g[2], false);
    else
        ItemProxy::AddItem(g[1], g[2]);
    // Saving comes after the payment and the mark, so the stored record holds both together.
    PlayerPrefsManager::Save();
    return Buying::Bought;
}
