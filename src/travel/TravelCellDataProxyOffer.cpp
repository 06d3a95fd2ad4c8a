// The building of a timed offer and the cost, discount and reward rules of the Addition table.
#include <algorithm>
#include <cmath>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/GameConfig.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "core/util/RandomWeightHelper.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/RoleProxy.h"
#include "travel/TravelCellDataProxy.h"

namespace {

// Values of AdditionAttType, compared in Applies. They decide whether a row's AttType is read as
// an ornament, a car or a role.
constexpr int kAddAttOrnament = 2, kAddAttCar = 3, kAddAttRole = 4;  // AdditionAttType
// Values of AdditionType, which is a list whose place matters: kAddTravel and kAddTravelDiscount
// are compared with its first entry, kAddTravelConsume with its second.
constexpr int kAddTravel = 3, kAddTravelConsume = 4, kAddTravelDiscount = 5;  // AdditionType

UserData& Data() {
    return PlayerPrefsManager::userData;
}

bool Has(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Whether an Addition row applies to the ornaments, the party or the car.
bool Applies(const AdditionCfg& row, const std::vector<int>& ornaments, const std::vector<int>& team, int car) {
    switch (row.AdditionAttType) {
        case kAddAttOrnament: return Has(ornaments, row.AttType);
        case kAddAttRole: return Has(team, row.AttType);
        // The car must match exactly: a row for car 2 does nothing for car 3, so bonuses of lower
        // cars do not carry over.
        case kAddAttCar: return row.AttType == car;
        default: return false;
    }
}

// Null when the row has fewer than the needed entries. Callers ask for the highest index they read
// plus one, which keeps a short table row from being read past its end.
const std::vector<int>* Percentages(const AdditionCfg& row, size_t need) {
    return row.Percentage.size() >= need ? &row.Percentage : nullptr;
}

std::vector<const TravelMapCfg*> OpenMaps() {
    std::vector<const TravelMapCfg*> out;
    for (const TravelMapCfg* m : CfgManager::GetCfgList<TravelMapCfg>())
        if (CommonProxy::CheckLimit(m->Limit)) out.push_back(m);
    return out;
}

// The role table cut to the first NpcTotalNum rows; a negative total counts as 0. The length of
// this list is also the highest role id PickInitiator tries.
std::vector<const RoleCfg*> Roles() {
    std::vector<const RoleCfg*> all = CfgManager::GetCfgList<RoleCfg>();
    size_t n = static_cast<size_t>(std::max(0, RoleProxy::NpcTotalNum()));
    if (all.size() > n) all.resize(n);
    return all;
}

// Draws evenly among the unlocked roles whose favour reaches the map's InitiateLimit. Ids start at
// 2, so role 1 can't initiate. With passCheckFavor set and nobody qualifying, every id from 2 up
// is a candidate, locked ones too. Without candidates the result is empty and no offer is made.
std::optional<int> PickInitiator(const TravelMapCfg& map, int roles, bool passCheckFavor) {
    std::vector<int> ids;
    for (int id = 2; id <= roles; ++id) {
        int f = TravelCellDataProxy::Favor(id);
        if (!RoleProxy::IsNpcUnlock(id) || f < map.InitiateLimit) continue;
        engine::Log::Debug("Zelvo 旅游发起人 NPC: " + std::to_string(id) + " 达标 :" + std::to_string(f));
        ids.push_back(id);
    }
    if (ids.empty() && passCheckFavor)
        for (int id = 2; id <= roles; ++id) ids.push_back(id);
    if (ids.empty()) return std::nullopt;
    return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

// The party size: a weighted row of the map's TeamNum group, leaving out the size of the
// second-to-last stored offer once two or more are stored.
std::optional<int> PickTeamSize(const TravelMapCfg& map) {
    const auto& offers = Data().travelCellData;
    std::optional<size_t> avoid;
    // Compared with the party as it was stored, which can be smaller than the size drawn for it,
    // since FillTeam may leave slots empty. With stored parties of 3 and then 4, size 3 is left
    // out and 4 may come again.
    if (offers.size() > 1) avoid = offers[offers.size() - 2].teamID.size();
    std::vector<int> sizes, weights;
    for (const TravelRandomCfg* r : CfgManager::GetCfgList<TravelRandomCfg>()) {
        if (r->RandomId != map.TeamNum) continue;
        if (avoid && r->value1 == static_cast<int>(*avoid)) continue;
        sizes.push_back(r->value1);
        weights.push_back(r->Pro);
    }
    // The weights and sizes are filled in step, so the drawn index fits both lists.
    std::optional<int> k = RandomWeightHelper::RandomWeight(weights);
    if (!k) return std::nullopt;
    return sizes[static_cast<size_t>(*k)];
}

// The size counts the player and the initiator, so companions start at slot 2: size 4 makes at
// most two draws. A size of 1 or less is logged, yet the party still has its two fixed members.
void FillTeam(TravelCellData& out, const TravelMapCfg& map, const std::vector<const RoleCfg*>& roles, int size) {
    if (size <= 1) engine::Log::Error("旅游人数不对");
    out.teamID = {TravelCellDataProxy::kTeamPlayer, out.initiator};
    std::vector<int> candidates;
    // Skips the first role row and the initiator's. This relies on the table being ordered by id
    // from 1, so that role 5 sits at index 4.
    for (size_t i = 1; i < roles.size(); ++i)
        if (static_cast<int>(i) != out.initiator - 1) candidates.push_back(roles[i]->Id);
    for (int slot = 2; slot < size && !candidates.empty(); ++slot) {
        size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        int id = candidates[k], f = TravelCellDataProxy::Favor(id);
        // A role that fails stays among the candidates and can be drawn again for the next slot;
        // just an accepted one is removed, which keeps a role from joining twice.
        if (!RoleProxy::IsNpcUnlock(id) || f < map.AccompanyLimit) continue;  // the slot stays empty
        engine::Log::Debug("Zelvo 旅游同行NPC: " + std::to_string(id) + " 达标 :" + std::to_string(f));
        out.teamID.push_back(id);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
    }
    engine::Log::Debug("Zelvo_旅游人数为:" + std::to_string(out.teamID.size()) + " 地图ID:" + std::to_string(map.Id));
}

// An ornament without a row counts as road coordinate 0, so at most one such ornament gets into an
// offer.
int Road(int ornament) {
    const TravelOrnamentsCfg* o = CfgManager::GetCfg<TravelOrnamentsCfg>(ornament, false);
    return o ? o->RoadCoordinate : 0;
}

// Weighted ornaments, never two on one road coordinate, sorted along the road.
void FillOrnaments(TravelCellData& out, const TravelMapCfg& map) {
    std::vector<int> ids = map.Ornaments, weights = map.OrnamentsPro;
    if (ids.size() != weights.size()) engine::Log::Error("摆件数据未对齐");
    // Both lists are cut to the shorter one, so that a drawn weight index always has an ornament
    // behind it.
    size_t n = std::min(ids.size(), weights.size());
    ids.resize(n);
    weights.resize(n);
    std::vector<int> roads;
    // Each pass removes the drawn entry whether or not it was placed, so the loop ends even when
    // coordinates clash. With three wanted and coordinates 10, 10 and 20, two are placed and the
    // shortfall is logged.
    while (static_cast<int>(out.travelItemID.size()) < map.OrnamentsNum && !ids.empty()) {
        // If no weighted draw succeeds, the first remaining ornament is taken.
        size_t k = static_cast<size_t>(RandomWeightHelper::RandomWeight(weights).value_or(0));
        int road = Road(ids[k]);
        if (!Has(roads, road)) {
            out.travelItemID.push_back(ids[k]);
            roads.push_back(road);
        }
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(k));
        weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(k));
    }
    if (static_cast<int>(out.travelItemID.size()) < map.OrnamentsNum)
        engine::Log::Error("Zelvo: 旅游摆件生成数量与目标数量不一致,查表是否重复的太多, 无法达成生成总数");
    std::stable_sort(out.travelItemID.begin(), out.travelItemID.end(), [](int a, int b) { return Road(a) < Road(b); });
}

void FillTexts(TravelCellData& out, const TravelMapCfg& map) {
    out.rewardDes = map.RewardDes;
    // The first TravelDes entry names a group of TravelRandomCfg rows. Without it, or without a
    // successful draw, title and info keep the values of a fresh record.
    if (map.TravelDes.empty()) return;
    std::vector<const TravelRandomCfg*> rows;
    std::vector<int> weights;
    for (const TravelRandomCfg* r : CfgManager::GetCfgList<TravelRandomCfg>()) {
        if (r->RandomId != map.TravelDes[0]) continue;
        rows.push_back(r);
        weights.push_back(r->Pro);
    }
    std::optional<int> k = RandomWeightHelper::RandomWeight(weights);
    if (!k) return;
    // Title and info come from the same row, so that they belong together.
    out.travelTitle = rows[static_cast<size_t>(*k)]->value1;
    out.travelInfo = rows[static_cast<size_t>(*k)]->value2;
}

}  // namespace

// Map, initiator and party size are drawn before the output is touched: on false the caller's
// record is unchanged. The later steps read fields set earlier, so their order matters: FillTeam
// needs the initiator, and the cost needs the party and the car.
bool TravelCellDataProxy::InitTravelCellData(TravelCellData& out, bool passCheckFavor) {
    std::vector<const TravelMapCfg*> maps = OpenMaps();
    if (maps.empty()) return false;
    const TravelMapCfg& map = *maps[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(maps.size())))];
    std::vector<const RoleCfg*> roles = Roles();
    std::optional<int> initiator = PickInitiator(map, static_cast<int>(roles.size()), passCheckFavor);
    if (!initiator) return false;
    std::optional<int> size = PickTeamSize(map);
    if (!size) {
        engine::Log::Error("TravelCellDataProxy: the map " + std::to_string(map.Id) +
                           " has no party size left to draw; no offer is made");
        return false;
    }
    UserData& d = Data();
    // The reset empties the ornament list, which FillOrnaments appends to and whose length it
    // counts.
    out = TravelCellData{};
    out.initiator = *initiator;
    out.timeLeft = out.originalTimeLeft = static_cast<float>(map.ExistTime);
    out.mapID = map.Id;
    out.mapName = map.MapName;
    out.mapImageName = map.MapNameIcon;
    out.mapBackground = map.Map;
    out.useTime = out.originalTime = static_cast<float>(map.Time);
    std::optional<int> car = RandomWeightHelper::RandomWeight(map.TransportationPro);
    int drawn = car && static_cast<size_t>(*car) < map.Transportation.size() ? map.Transportation[static_cast<size_t>(*car)] : 1;
    // The car is never below the player's own: with car 3, a draw of 2 gives 3, while a draw of 5
    // stays 5 and IsCanTraveling refuses the trip until the player has it. Before the first trip
    // it is car 1.
    out.transportationID = d.isFirstTraveling ? 1 : std::max(d.carID, drawn);
    out.accompanyLimit = map.AccompanyLimit;
    out.reward = map.Reward;
    FillTeam(out, map, roles, *size);
    FillOrnaments(out, map);
    FillTexts(out, map);
    out.discount = GetDiscount(out.initiator, out.discountInfo);
    // The ornament list is passed empty, so ornament rows add nothing to the cost.
    int c = GetTravelConsume(map.Consume, {}, out.teamID, out.transportationID);
    // The discount is a percentage and the result is cut to whole money: a cost of 130 with
    // discount 15 gives 85 * 130 * 0.01 = 110.5, stored as 110.
    out.consume = static_cast<int>(std::trunc(static_cast<float>((100 - out.discount) * c) * 0.01f));
    if (d.isFirstTraveling) out.consume = 0;
    return true;
}

void TravelCellDataProxy::AddNewTravel() {
    UserData& d = Data();
    TravelCellData offer;
    // A full store makes no offer: the offer list never shows more than kMaxOffers.
    bool made = static_cast<int>(d.travelCellData.size()) < kMaxOffers &&
                InitTravelCellData(offer, GameConfig::instance.passCheckFavor);
    if (made) {
        d.travelCellData.push_back(offer);
        ListenerManager::Trigger(GEventType::CarStateChange, {});
    }
    // Sent even when no offer was made, and before the two stamps below are written, so a listener
    // that reads them during the call still sees the old ones.
    ListenerManager::Trigger(GEventType::TravelCellReflesh, {});
    d.lastRefleshTravelTime = TimeHelper::GetNowTimeString();
    // With an offer made, this stamp lies its full lifetime ahead: 600 seconds give now plus 600.
    // Otherwise it is the present time.
    d.lastRefleshTravelTimeAddNeedTime =
        TimeHelper::StampText(TimeHelper::netTimeStamp + (made ? offer.originalTimeLeft : 0));
}

// Takes the first discount row of this role whose favour range, both ends included, holds the
// current favour; 0 if none does.
int TravelCellDataProxy::GetDiscount(int roleId, int& textId) {
    int f = Favor(roleId);
    for (const AdditionCfg* row : CfgManager::GetCfgList<AdditionCfg>()) {
        if (row->AdditionType.empty() || row->AdditionType[0] != kAddTravelDiscount) continue;
        if (row->AttType != roleId + kFavorOffset) continue;
        // Set before the range test, so the text id is filled even when no range fits and the
        // discount is 0. It is then that of the last row seen for the role.
        textId = row->Des;
        if (f < row->MinAtt || f > row->MaxAtt) continue;
        const std::vector<int>* p = Percentages(*row, 2);
        if (!p) {
            engine::Log::Error("TravelCellDataProxy: Addition row " + std::to_string(row->Id) + " has no discount range");
            return 0;
        }
        return (*p)[1] > (*p)[0] ? engine::Random::Range((*p)[0], (*p)[1]) : (*p)[0];
    }
    return 0;
}

// The base price depends on the floor reached as well as on the consume id; without a row the trip
// costs 0.
int TravelCellDataProxy::GetTravelConsume(int consumeId, const std::vector<int>& ornaments,
                                          const std::vector<int>& team, int car) {
    const ConsumeCfg* row = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(consumeId, HouseProxy::NextUnlockFloor - 1);
    if (!row || row->consumeNumber.empty()) return 0;
    int base = row->consumeNumber[0], cost = base;
    for (const AdditionCfg* a : CfgManager::GetCfgList<AdditionCfg>()) {
        if (a->AdditionType.size() < 2 || a->AdditionType[1] != kAddTravelConsume) continue;
        const std::vector<int>* p = Percentages(*a, 2);
        // Each surcharge is taken from the base and cut to whole money by itself, so they add up
        // and do not compound: base 200 with 10 and 25 percent gives 200 + 20 + 50 = 270.
        if (p && Applies(*a, ornaments, team, car))
            cost += static_cast<int>(std::trunc(static_cast<float>(base * (*p)[1]) * 0.01f));
    }
    return cost;
}

// Sums the extra share of the reward, 0 meaning no bonus. Here the first Percentage entry counts
// in tenths, unlike the cost's hundredths: 5 adds 0.5.
float TravelCellDataProxy::GetTravelRewardAddMultiply(const std::vector<int>& ornaments, const std::vector<int>& team,
                                                      int car) {
    float factor = 0;
    for (const AdditionCfg* a : CfgManager::GetCfgList<AdditionCfg>()) {
        if (a->AdditionType.size() < 2 || a->AdditionType[0] != kAddTravel) continue;
        const std::vector<int>* p = Percentages(*a, 1);
        if (p && Applies(*a, ornaments, team, car)) factor += static_cast<float>((*p)[0]) * 0.1f;
    }
    return factor;
}

std::string TravelCellDataProxy::GetTravelRewardString(int mapId, const std::vector<int>& team, float factor) {
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(mapId);
    if (!map) return {};
    std::string text;
    auto add = [&](const std::string& name, int a) {
        // The bonus is cut to a whole number and added to the base: 15 with factor 0.5 gives 15 +
        // 7 = 22.
        text += name + "+" + std::to_string(a + static_cast<int>(std::trunc(static_cast<float>(a) * factor))) + " ";
    };
    for (size_t i = 1; i < team.size(); ++i) {
        // RoleAttFavor starts at role 2, so role 4 reads entry 2. An id below 2 would wrap to a
        // huge index; the test below skips it.
        size_t k = static_cast<size_t>(team[i] - 2);
        if (!Has(map->RoleId, team[i]) || team[i] < 2 || k >= map->RoleAttFavor.size()) {
            engine::Log::Error("找不到对应的属性奖励下标");
            continue;
        }
        add(CfgManager::GetRoleAttLanguage(team[i] + kFavorOffset), map->RoleAttFavor[k]);
    }
    const DropCfg* drop = map->Reward ? CfgManager::GetCfgByUniqueKey<DropCfg>(map->Reward, 1) : nullptr;
    // Stops at the shortest of the three parallel lists, and does nothing when there is no drop
    // row.
    for (size_t i = 0; drop && i < drop->dropType.size() && i < drop->value1.size() && i < drop->value2.size(); ++i) {
        if (drop->dropType[i] == 2) add(CfgManager::GetRoleAttLanguage(drop->value1[i]), drop->value2[i]);
        else if (drop->dropType[i] == 1) add(CfgManager::GetLanguage(drop->value1[i] == 1 ? 1001 : 1002), drop->value2[i]);
        else engine::Log::Error("未找到类型");
    }
    return text;
}

// Tests the companions' favour and the car at the time of asking, as both can differ from when the
// offer was built. The loop starts at index 2 because the player and the initiator stand first;
// the initiator's favour was judged in PickInitiator. passCheckFavor skips the car test too.
bool TravelCellDataProxy::IsCanTraveling(const std::vector<int>& team, int favorLimit, int car) {
    if (GameConfig::instance.passCheckFavor) return true;
    for (size_t i = 2; i < team.size(); ++i)
        if (Favor(team[i]) < favorLimit) return false;
    return Data().carID >= car;
}
