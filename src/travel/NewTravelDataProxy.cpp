/*
 * Keeps the route trip in the player's saved data: it draws the ornaments and their events at the
 * start, looks events up and completes them on the way, and turns the finished trip into a reward.
 * Events and shops are stored as parallel key and value lists keyed by ornament id, so both lists
 * of a pair must change together. The result has to be built before the trip is completed, because
 * completing clears the ornaments and the party it is computed from. The load check repairs a
 * stored record so that the other methods can index into it.
 */
#include "travel/NewTravelDataProxy.h"

#include <algorithm>
#include <cmath>

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/util/ListHelper.h"
#include "core/util/RandomWeightHelper.h"
#include "engine/core/Log.h"
#include "progress/RandomEventProxy.h"
#include "state/ItemProxy.h"
#include "state/RewardData.h"
#include "travel/SouvenirShopProxy.h"
#include "travel/TravelCellDataProxy.h"

namespace {

constexpr int kCollectionItemType = 2;
constexpr int kMaxRole = 6;

std::string Str(int v) {
    return std::to_string(v);
}

}  // namespace

// This is the live record and not a copy: what callers write through it is part of the next save.
NewTravelData& NewTravelDataProxy::Data() {
    return PlayerPrefsManager::userData.newTravelData;
}

void NewTravelDataProxy::StartTraveling(int mapId, const std::vector<int>& party) {
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(mapId);
    // Without a map row the record stays untouched, so an earlier trip is not half overwritten.
    if (!map) return;
    NewTravelData& d = Data();
    d.isTraveling = true;
    d.mapID = mapId;
    d.mapNameImage = map->MapNameIcon;
    d.mapBackgroundImage = map->Map;
    d.teamID = party;
    // -1 means the party has not walked to an ornament yet; the view only restores a position when
    // this differs from -1.
    d.roadCoordinate = -1;
    d.standOnItemID = -1;
    d.reward = map->Reward;
    d.souvenirItemDataListKey.clear();
    d.souvenirItemDataListValue.clear();
    d.itemEventDataListKey.clear();
    d.itemEventDataListValue.clear();
    d.travelItemID.clear();

    // Working copies, since each draw below removes its candidate from both lists and the config
    // row must stay whole.
    std::vector<int> ids = map->Ornaments, weights = map->OrnamentsPro;
    if (ids.size() != weights.size()) {
        engine::Log::Error("摆件数据未对齐");
        size_t n = std::min(ids.size(), weights.size());  // one weight per candidate
        ids.resize(n);
        weights.resize(n);
    }
    std::vector<int> taken;
    // The configured number is held between 0 and kMaxOrnaments: -2 gives 0, 7 gives 4.
    size_t n = static_cast<size_t>(std::clamp(map->OrnamentsNum, 0, kMaxOrnaments));
    // Draws without replacement. Every pass that gets a pick removes one candidate, so the loop
    // ends even if candidates are rejected, and the trip may then hold fewer than n ornaments.
    while (d.travelItemID.size() < n && !ids.empty()) {
        std::optional<int> pick = RandomWeightHelper::RandomWeight(weights);
        if (!pick) break;  // only weights of 0 or below remain
        size_t i = static_cast<size_t>(*pick);
        int id = ids[i];
        // The id and its weight leave together, otherwise later picks would index the wrong
        // ornament.
        ids.erase(ids.begin() + static_cast<long>(i));
        weights.erase(weights.begin() + static_cast<long>(i));
        const TravelOrnamentsCfg* o = CfgManager::GetCfg<TravelOrnamentsCfg>(id);
        // One ornament per road coordinate: a candidate whose place is taken, or which has no row,
        // is dropped without using up a slot. If the first draw sits at 12, a later one at 12 is
        // skipped.
        if (!o || std::find(taken.begin(), taken.end(), o->RoadCoordinate) != taken.end()) continue;
        taken.push_back(o->RoadCoordinate);
        d.travelItemID.push_back({{id, o->RoadCoordinate}});
        std::optional<RandomEventData> e = RandomEventProxy::GetNewTravelingEventData(o->RondomPool, o->Pro);
        // The ornament was added above and stays on the map, but without an event it has nothing
        // to complete.
        if (!e) continue;
        if (std::find(d.itemEventDataListKey.begin(), d.itemEventDataListKey.end(), id) != d.itemEventDataListKey.end()) {
            engine::Log::Error("摆件ID重复, 不该");
            continue;
        }
        ListHelper::SetListLikeDictionary(d.itemEventDataListKey, d.itemEventDataListValue, id, *e);
        // Only shop events need stock; it is set up at the start under the same ornament id that
        // keys the event.
        if (e->newMinigameType == kShopEvent) SouvenirShopProxy::InitNewSouvenirShopData(id);
    }
    // The draw order is random, so the ornaments are put in road order, by the coordinate held in
    // value[1].
    std::stable_sort(d.travelItemID.begin(), d.travelItemID.end(),
                     [](const travelItemIDArr& a, const travelItemIDArr& b) { return a.value[1] < b.value[1]; });
}

void NewTravelDataProxy::TravelingComplete(int) {
    NewTravelData& d = Data();
    // Clears what belongs to the running trip but leaves mapID and reward as they are. Events
    // still pending are dropped with the lists, without being completed.
    d.isTraveling = false;
    d.travelItemID.clear();
    d.teamID.clear();
    d.itemEventDataListKey.clear();
    d.itemEventDataListValue.clear();
    d.souvenirItemDataListKey.clear();
    d.souvenirItemDataListValue.clear();
}

std::string NewTravelDataProxy::GetMapName(int mapId) {
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(mapId, false);
    return map ? CfgManager::GetLanguage(map->MapName) : std::string();
}

std::string NewTravelDataProxy::GetTravelRewardDes(int mapId) {
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(mapId, false);
    return map ? CfgManager::GetLanguage(map->RewardDes) : std::string();
}

void NewTravelDataProxy::RemoveTravelItemEvent(int ornamentId) {
    NewTravelData& d = Data();
    // The id is looked up first, so a second removal of the same event ends in an error line and
    // leaves both lists alone.
    if (std::find(d.itemEventDataListKey.begin(), d.itemEventDataListKey.end(), ornamentId) ==
        d.itemEventDataListKey.end()) {
        engine::Log::Error("摆件事件不存在");
        return;
    }
    ListHelper::RemoveListLikeDictionary(d.itemEventDataListKey, d.itemEventDataListValue, ornamentId);
}

bool NewTravelDataProxy::HaveOldTraveling() {
    // This looks at travelingData, a record separate from the newTravelData used by the rest of
    // the class, and it may be absent.
    const auto& t = PlayerPrefsManager::userData.travelingData;
    return t && t->isStart;
}

bool NewTravelDataProxy::HaveCollectionItemInDropID(int dropId) {
    const DropCfg* drop = CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, 1, false);
    if (!drop) return false;
    // True at the first id that is of the collection type and owned at least once; ids without an
    // item row are passed over.
    for (int id : drop->value1) {
        const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(id, false);
        if (!item || item->itemType != kCollectionItemType || ItemProxy::GetItemNum(id) <= 0) continue;
        engine::Log::Debug("已拥有藏品 " + CfgManager::GetLanguage(item->name, false) + " ID:" + Str(id));
        return true;
    }
    return false;
}

const RandomEventData* NewTravelDataProxy::GetItemEvent(int ornamentId) {
    const NewTravelData& d = Data();
    // Stops at the shorter list, so a key without a value counts as no event. The pointer returned
    // leads into the stored list and must not be used after an event is added or removed.
    for (size_t i = 0; i < d.itemEventDataListKey.size() && i < d.itemEventDataListValue.size(); ++i)
        if (d.itemEventDataListKey[i] == ornamentId) return &d.itemEventDataListValue[i];
    return nullptr;
}

bool NewTravelDataProxy::CompleteItemEvent(int ornamentId) {
    const RandomEventData* e = GetItemEvent(ornamentId);
    if (!e) return false;
    // A copy is needed because the removal on the next line invalidates the pointer. Removing
    // first also means the save that follows no longer holds the event, so it cannot be completed
    // a second time.
    RandomEventData done = *e;
    RemoveTravelItemEvent(ornamentId);
    RandomEventProxy::SetRandomEventComplete(done);  // counts and saves
    return true;
}

bool NewTravelDataProxy::HaveAnyEvent() {
    return !Data().itemEventDataListKey.empty();
}

RewardData NewTravelDataProxy::BuildResult(std::function<void()> completion) {
    const NewTravelData& d = Data();
    std::vector<int> ornaments;
    // value[0] is the ornament id; the bonus factor depends on these ids, the party and the car
    // level.
    for (const travelItemIDArr& o : d.travelItemID) ornaments.push_back(o.value[0]);
    float factor = TravelCellDataProxy::GetTravelRewardAddMultiply(ornaments, d.teamID,
                                                                   PlayerPrefsManager::userData.carID);
    RewardData r;
    r.isBusiness = true;
    r.isTraval = true;
    r.rewardTitle = "旅行收益";
    r.rewardDesc = "已完成旅游";
    // A reward of 0 means no drop, which leaves the reward id and amounts unset.
    if (const DropCfg* drop = d.reward ? CfgManager::GetCfgByUniqueKey<DropCfg>(d.reward, 1) : nullptr) {
        if (drop->value2.size() != 2)
            engine::Log::Error("NewTravelDataProxy: drop " + Str(d.reward) + " holds " + Str(static_cast<int>(drop->value2.size())) +
                               " entries, not 2; each is paid");
        r.rewardId = {d.reward};
        // Each amount is scaled and cut towards zero: 25 at a factor of 1.5 is 37.5 and pays 37.
        for (int v : drop->value2) r.rewardNum.push_back(static_cast<int>(std::trunc(factor * static_cast<float>(v))));
    }
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(d.mapID, false);
    // Starts at 1 because the player's character stands at index 0 and earns no favour. Without a
    // map row the loop does not run.
    for (size_t i = 1; map && i < d.teamID.size(); ++i) {
        int id = d.teamID[i];
        // Role 2 reads index 0 and role 6 index 4. For an id below 2 the cast wraps to a huge
        // number, which is never used as an index because the test below rejects such ids.
        size_t k = static_cast<size_t>(id - 2);  // RoleAttFavor is indexed by role id, from role 2
        if (id < 2 || std::find(map->RoleId.begin(), map->RoleId.end(), id) == map->RoleId.end() ||
            k >= map->RoleAttFavor.size())
            continue;
        r.traveAttFavor.push_back(id + TravelCellDataProxy::kFavorOffset);
        r.traveAttNum.push_back(map->RoleAttFavor[k]);
    }
    r.ad_type = "旅游奖励";
    r.ad_scene_id = "8";
    r.callBack = std::move(completion);
    r.callBackOnce = true;  // the trip ends once; a watched video only pays again
    return r;
}

// ---- the check at load ----

namespace {

void Mend(const std::string& what, const std::string& how) {
    engine::Log::Error("NewTravelDataProxy: stored " + what + "; " + how);
}

// A good is nine numbers; a shorter or longer one is brought to nine (missing marks 0).
void CheckGood(std::vector<int>& g, int key, int slot) {
    if (g.size() == 9) return;
    Mend("good " + Str(slot) + " of the shop of ornament " + Str(key) + " holds " + Str(static_cast<int>(g.size())) +
             " numbers",
         "it is brought to 9");
    g.resize(9, 0);
}

void CheckShop(SouvenirShopData& s, int key) {
    // The lengths are fixed first, since the checks below read indexes 5 to 8 of value0 directly.
    CheckGood(s.value0, key, 0);
    CheckGood(s.value1, key, 1);
    CheckGood(s.value2, key, 2);
    // -1 is the lowest valid budget and stands for a board not played yet; anything lower is set
    // to it.
    if (s.value0[5] < -1) {
        Mend("budget " + Str(s.value0[5]) + " of the shop of ornament " + Str(key), "it is -1 (the board is played again)");
        s.value0[5] = -1;
    }
    // Indexes 6 to 8 are bought marks and may only be 0 or 1. A broken mark such as 3 becomes 1,
    // so that good counts as sold.
    for (int i = 6; i <= 8; ++i)
        if (s.value0[static_cast<size_t>(i)] != 0 && s.value0[static_cast<size_t>(i)] != 1) {
            Mend("bought mark " + Str(s.value0[static_cast<size_t>(i)]) + " of ornament " + Str(key), "it is 1 (bought)");
            s.value0[static_cast<size_t>(i)] = 1;
        }
}

template <class T>
void CheckPairs(std::vector<int>& keys, std::vector<T>& values, const char* what) {
    if (keys.size() == values.size()) return;
    Mend(std::string(what) + " keys and values differ in length (" + Str(static_cast<int>(keys.size())) + ", " +
             Str(static_cast<int>(values.size())) + ")",
         "the unpaired ones are taken out");
    // Pairs are matched by index, so the surplus is cut from the end: 3 keys and 2 values leave 2
    // pairs.
    size_t n = std::min(keys.size(), values.size());
    keys.resize(n);
    values.resize(n);
}

}  // namespace

void NewTravelDataProxy::CheckRecord() {
    NewTravelData& d = Data();
    bool changed = false;
    // Hands its argument back and remembers whether it was ever true, so a test can stand in a
    // condition and still decide the save at the end.
    auto bad = [&](bool b) { changed = changed || b; return b; };
    // Must run before the sort, which reads value[1] of every entry. In the comma expressions here
    // Mend only logs; the true after it has the entry removed.
    std::erase_if(d.travelItemID, [&](const travelItemIDArr& o) {
        return bad(o.value.size() != 2) &&
               (Mend("ornament entry of " + Str(static_cast<int>(o.value.size())) + " numbers", "it is taken out"), true);
    });
    std::stable_sort(d.travelItemID.begin(), d.travelItemID.end(),
                     [](const travelItemIDArr& a, const travelItemIDArr& b) { return a.value[1] < b.value[1]; });
    // Only roles 1 to kMaxRole are kept.
    std::erase_if(d.teamID, [&](int id) {
        return bad(id < 1 || id > kMaxRole) && (Mend("party role " + Str(id), "it is taken out"), true);
    });
    std::vector<int> seen;  // a role listed twice would be paid its favour twice
    std::erase_if(d.teamID, [&](int id) {
        bool again = std::find(seen.begin(), seen.end(), id) != seen.end();
        seen.push_back(id);
        return bad(again) && (Mend("party role " + Str(id) + " listed again", "it is taken out"), true);
    });
    // Applies to a running trip only, since a completed one has an empty party by design. A party
    // of 3, 1, 4 becomes 1, 3, 4: role 1 is taken out before it goes to the front, so it is not
    // listed twice.
    if (d.isTraveling && (d.teamID.empty() || d.teamID[0] != TravelCellDataProxy::kTeamPlayer) && bad(true)) {
        Mend("party without the player's character first", "role 1 leads it");
        std::erase(d.teamID, TravelCellDataProxy::kTeamPlayer);
        d.teamID.insert(d.teamID.begin(), TravelCellDataProxy::kTeamPlayer);
    }
    // The pairs are evened out before the shop loop below, which uses one index for both lists.
    if (bad(d.itemEventDataListKey.size() != d.itemEventDataListValue.size()))
        CheckPairs(d.itemEventDataListKey, d.itemEventDataListValue, "ornament event");
    if (bad(d.souvenirItemDataListKey.size() != d.souvenirItemDataListValue.size()))
        CheckPairs(d.souvenirItemDataListKey, d.souvenirItemDataListValue, "souvenir shop");
    for (size_t i = 0; i < d.souvenirItemDataListValue.size(); ++i) {
        // CheckShop repairs in place and reports nothing back, so a copy taken before it shows
        // whether anything changed.
        SouvenirShopData before = d.souvenirItemDataListValue[i];
        CheckShop(d.souvenirItemDataListValue[i], d.souvenirItemDataListKey[i]);
        bad(before.value0 != d.souvenirItemDataListValue[i].value0 || before.value1 != d.souvenirItemDataListValue[i].value1 ||
            before.value2 != d.souvenirItemDataListValue[i].value2);
    }
    if (bad(d.roadCoordinate < -1)) {
        Mend("road coordinate " + Str(d.roadCoordinate), "the party stands at the start of the road");
        // Both values go back together, because the ornament stood on belongs to the coordinate.
        d.roadCoordinate = d.standOnItemID = -1;
    }
    if (bad(d.standOnItemID < -1)) {
        Mend("stand ornament " + Str(d.standOnItemID), "it is -1");
        d.standOnItemID = -1;
    }
    if (bad(d.reward < 0)) {
        Mend("reward drop " + Str(d.reward), "it is 0 (none)");
        d.reward = 0;
    }
    // Only logged: nothing is changed here, so this alone does not cause a save.
    if (d.isTraveling && !CfgManager::GetCfg<TravelMapCfg>(d.mapID, false))
        engine::Log::Error("NewTravelDataProxy: the running trip's map " + Str(d.mapID) +
                           " has no row; the trip is kept and shows without its road");
    // One save covers all repairs, and a record without any is not written.
    if (changed) PlayerPrefsManager::Save();
}
