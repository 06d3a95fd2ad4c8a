/*
 * Turns a scene's trigger into at most one saved event record and carries that record to
 * completion or expiry. CheckRandomEvent runs the chain: AddTime gives the occurrence number,
 * GetEventRow the table row for it, OfferFixed or OfferRepeat the refusals and the roll, Build the
 * record, and AddEventDataToList stores it. Lists, counters and flags live in
 * PlayerPrefsManager::userData, several as parallel arrays matched by position, so a change to one
 * side needs the same change to the other. Callers get copies of records, which is why removal
 * compares fields. Tick, once scheduled, ages the timed records and withdraws them at zero.
 */
#include "progress/RandomEventProxy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/Countdown.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "core/util/RandomWeightHelper.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "progress/TaskProxy.h"
#include "state/ItemProxy.h"

namespace {

// Handle of the running schedule, -1 when none is held. One schedule serves all four lists, since
// each counted span is applied to every scene.
int randomSchedule = -1;
const char kTimer = 0;  // the countdown's identity on the timer service

constexpr size_t kListCap = 20;
constexpr int kCollectionItemType = 2;

std::string Str(int v) { return std::to_string(v); }
UserData& Data() { return PlayerPrefsManager::userData; }

// Table condition of a scene's one-time rows. These numbers and those of RepeatCondition do not
// overlap, so a condition alone tells scene and row kind apart; GetEventRow relies on this, as it
// does not look at the row's scene. Home has two numbers because view jumps and character events
// share one list but use separate rows.
int FixCondition(ScenesType scene, RandomEvent kind) {
    switch (scene) {
        case ScenesType::Promote: return 1;
        case ScenesType::Work: return 3;
        case ScenesType::Home: return kind == RandomEvent::VIEW_JUMP ? 9 : 6;
        case ScenesType::Travel: return 8;
    }
    engine::Log::Error("Zelvo 未处理的随机固定事件场景 :" + Str(static_cast<int>(scene)));
    return 1;
}

// Table condition of a scene's repeatable rows. It needs no view-jump case because OfferRepeat
// turns that kind away before asking.
int RepeatCondition(ScenesType scene) {
    switch (scene) {
        case ScenesType::Promote: return 2;
        case ScenesType::Work: return 4;
        case ScenesType::Home: return 7;
        case ScenesType::Travel: return 5;
    }
    engine::Log::Error("Zelvo 未处理的随机固定事件场景 :" + Str(static_cast<int>(scene)));
    return 2;
}

// True when the row asks for no roles or the team holds every role it lists.
bool CheckTravelRoleID(const RandomEventsCfg& row, const std::vector<int>& team) {
    const std::vector<int>& need = row.parameter3;
    // A first entry of 0 stands for no requirement, just like an empty list; later entries are not
    // looked at in that case.
    if (need.empty() || need[0] == 0) return true;
    return std::all_of(need.begin(), need.end(),
                       [&](int id) { return std::find(team.begin(), team.end(), id) != team.end(); });
}

// Team of the trip in travelingData, or an empty team when there is none. The empty vector is
// static because the function returns a reference, which must outlive the call. With an empty
// team, only rows that ask for no roles pass CheckTravelRoleID.
const std::vector<int>& OldTripTeam() {
    static const std::vector<int> none;
    return Data().travelingData ? Data().travelingData->teamID : none;
}

// The drop (sub-row 1) gives a collection item the player already holds.
bool HaveCollectionItemInDropID(int dropId) {
    const DropCfg* drop = CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, 1, false);
    if (!drop) return false;
    for (int itemId : drop->value1) {
        const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(itemId, false);
        if (item && item->itemType == kCollectionItemType && ItemProxy::GetItemNum(itemId) > 0) return true;
    }
    return false;
}

// The same offered event: every field but the seconds left, which the countdown changes while a
// window holds its copy.
bool SameEvent(const RandomEventData& a, const RandomEventData& b) {
    return a.type == b.type && a.sceneType == b.sceneType && a.eventType == b.eventType && a.ID == b.ID &&
           a.triggerID == b.triggerID && a.param1 == b.param1 && a.roleID == b.roleID &&
           a.linkType == b.linkType && a.isNewTravel == b.isNewTravel;
}

void Refresh() { ListenerManager::Trigger(GEventType::RefleshRandomEventList); }

}  // namespace

void RandomEventProxy::Init() {
    UserData& d = Data();
    // A filled index means the save is already registered, and running on would wipe the completed
    // flags. Table rows that arrive after that are not added here; SetFixRandomEventPass appends
    // such a row when it is completed.
    if (!d.fixRandomEventPassIndex.empty()) return;
    d.fixRandomEventPassBool.clear();
    for (const RandomEventsCfg* row : CfgManager::GetCfgList<RandomEventsCfg>()) {
        if (row->Repeat != static_cast<int>(RandomEventsType::Fixed)) continue;
        d.fixRandomEventPassIndex.push_back(row->Id);
        d.fixRandomEventPassBool.push_back(false);
    }
}

// ---- offers ----

int RandomEventProxy::AddTime(ScenesType scene, int condition, int triggerId, bool store) {
    // Finds the row with the highest parameter2 for this exact trigger. That number is the length
    // of the cycle, and the row's Id is the key the counter is saved under. On a tie the later row
    // gives the key.
    int most = 0, key = -1;
    for (const RandomEventsCfg* row : CfgManager::GetCfgList<RandomEventsCfg>()) {
        if (row->Scenes != static_cast<int>(scene) || row->Conditions != condition || row->parameter1 != triggerId)
            continue;
        if (row->parameter2 >= most) {
            most = row->parameter2;
            key = row->Id;
        }
    }
    // Without a numbered row for this trigger there is no cycle: the occurrence is 1 and nothing
    // is stored.
    if (most <= 0) return 1;
    UserData& d = Data();
    auto it = std::find(d.randomEventPassIndex.begin(), d.randomEventPassIndex.end(), key);
    size_t i = static_cast<size_t>(it - d.randomEventPassIndex.begin());
    bool known = it != d.randomEventPassIndex.end() && i < d.randomEventPassValue.size();
    // Steps through 1 to most and wraps to 1, skipping 0 because GetEventRow reads 0 as a
    // wildcard. With most = 3, a saved 2 gives 3 % 4 = 3, and a saved 3 gives 4 % 4 = 0, raised to
    // 1.
    int value = known ? std::max(1, (d.randomEventPassValue[i] + 1) % (most + 1)) : 1;
    if (!store) return value;
    if (known) {
        d.randomEventPassValue[i] = value;
    } else {
        // Cuts both arrays to the shorter length before appending, so the new key and value land
        // at the same position. A key that had lost its value is dropped by the cut and comes back
        // with the value 1.
        d.randomEventPassIndex.resize(std::min(d.randomEventPassIndex.size(), d.randomEventPassValue.size()));
        d.randomEventPassValue.resize(d.randomEventPassIndex.size());
        d.randomEventPassIndex.push_back(key);
        d.randomEventPassValue.push_back(value);
    }
    return value;
}

// Picks the row for the n-th occurrence. An exact parameter2 match wins at once; otherwise the
// last row with parameter2 0, which fits any occurrence, is used. A parameter1 of 0 likewise fits
// any trigger. For n = 2 and rows numbered 0, 1 and 2, the row numbered 2 is chosen; for n = 3 the
// row numbered 0 is.
const RandomEventsCfg* RandomEventProxy::GetEventRow(int condition, int triggerId, int n) {
    const RandomEventsCfg* any = nullptr;
    for (const RandomEventsCfg* row : CfgManager::GetCfgList<RandomEventsCfg>()) {
        if (row->Conditions != condition || (row->parameter1 != 0 && row->parameter1 != triggerId)) continue;
        if (row->parameter2 == n) return row;
        if (row->parameter2 == 0) any = row;
    }
    return any;
}

bool RandomEventProxy::GroupListed(ScenesType scene, const RandomEventsCfg* row) {
    const std::vector<RandomEventData>* list = GetRandomEventDataList(scene);
    // A null row answers false, so OfferRepeat still advances its counter when no row fits the
    // occurrence.
    if (!row || !list) return false;
    bool listed = std::any_of(list->begin(), list->end(), [&](const RandomEventData& e) { return e.Group == row->Group; });
    if (listed) engine::Log::Info("Zelvo 已有同组的随机任务.");
    return listed;
}

std::optional<RandomEventData> RandomEventProxy::CheckRandomEvent(ScenesType scene, RandomEvent kind, int triggerId) {
    std::vector<RandomEventData>* list = GetRandomEventDataList(scene);
    if (!list) return std::nullopt;
    // The one-time counter advances on each trigger of a valid scene, whether or not an offer
    // comes of it, so occurrences count triggers and not offers.
    int n1 = AddTime(scene, FixCondition(scene, kind), triggerId, true);
    const RandomEventsCfg* fixed = GetEventRow(FixCondition(scene, kind), triggerId, n1);
    bool fixedOpen = fixed && !CheckFixEventPass(fixed->Id) &&
                     std::none_of(list->begin(), list->end(), [&](const RandomEventData& e) {
                         return e.ID == fixed->Id && e.param1 == fixed->parameter1;
                     });
    // The choice is made once: if the one-time row is still open but its group, team or roll
    // refuses it, the trigger offers nothing and does not fall back to a repeatable row.
    std::optional<RandomEventData> offer = fixedOpen ? OfferFixed(scene, kind, triggerId, *fixed)
                                                     : OfferRepeat(scene, kind, triggerId);
    if (!offer || !AddEventDataToList(*offer)) return std::nullopt;
    return offer;
}

std::optional<RandomEventData> RandomEventProxy::OfferFixed(ScenesType scene, RandomEvent kind, int triggerId,
                                                            const RandomEventsCfg& row) {
    if (GroupListed(scene, &row)) return std::nullopt;
    if (row.Conditions == 8 && !CheckTravelRoleID(row, OldTripTeam())) return std::nullopt;
    // Pro works as a percentage: 30 passes for rolls 0 to 29, 100 passes each time and 0 never
    // does.
    if (Roll() >= row.Pro) return std::nullopt;
    return Build(scene, kind, row, triggerId);
}

std::optional<RandomEventData> RandomEventProxy::OfferRepeat(ScenesType scene, RandomEvent kind, int triggerId) {
    if (kind == RandomEvent::VIEW_JUMP) return std::nullopt;
    int condition = RepeatCondition(scene);
    // Reads the next occurrence without storing it, so that the group check below can still refuse
    // and leave the counter alone. The same trigger then meets the same row next time.
    const RandomEventsCfg* row = GetEventRow(condition, triggerId, AddTime(scene, condition, triggerId, false));
    if (GroupListed(scene, row)) return std::nullopt;  // the counter stays where it was
    // From here the occurrence is used up, even if the roll or the team check fails.
    AddTime(scene, condition, triggerId, true);
    // The roll comes before the team check here, while OfferFixed checks the team first. A
    // scripted roll source is therefore asked once here even when the team then refuses the row.
    if (!row || Roll() >= row->Pro) return std::nullopt;
    if (condition == 5 && !CheckTravelRoleID(*row, OldTripTeam())) return std::nullopt;
    return Build(scene, kind, *row, triggerId);
}

std::optional<RandomEventData> RandomEventProxy::Build(ScenesType scene, RandomEvent kind, const RandomEventsCfg& row,
                                                       int triggerId) {
    RandomEventData d;
    d.type = row.Repeat;
    // The scene is taken from the row, not from the argument, and it later selects the list for
    // adding, completing and removing.
    d.sceneType = row.Scenes;
    d.eventType = static_cast<int>(kind);
    d.conditionsType = row.Conditions;
    d.ID = row.Id;
    d.name = row.Name;
    // triggerID holds the real trigger, while param1 holds the row's own value, which is 0 for a
    // row that fits any trigger.
    d.triggerID = triggerId;
    d.param1 = row.parameter1;
    d.param2 = row.parameter2;
    d.dialogue = row.Dialogue;
    d.options = row.Options;
    d.orignalTime = static_cast<float>(row.Time);
    d.timeLeft = d.orignalTime;
    // A Time of -1 marks an untimed event. timeLeft is then -1 as well, so haveTime must be tested
    // before the seconds are read, or the event would count as expired.
    d.haveTime = row.Time != -1;
    d.Group = row.Group;
    d.newMinigameType = row.GameType;
    d.isNewTravel = true;
    if (scene == ScenesType::Home && kind == RandomEvent::VIEW_JUMP) d.linkType = row.linkType;
    if (scene == ScenesType::Home && kind == RandomEvent::ROLE_ANI) {
        const SenceInteractionCfg* ic = CfgManager::GetCfg<SenceInteractionCfg>(triggerId);
        // A character event needs its interaction row to know whose event it is; without one no
        // record is made.
        if (!ic) return std::nullopt;
        d.roleID = ic->RoleId;
    }
    return d;
}

bool RandomEventProxy::AddEventDataToList(const RandomEventData& data) {
    std::vector<RandomEventData>* list = GetRandomEventDataList(static_cast<ScenesType>(data.sceneType));
    bool added = false;
    if (!list) {
        engine::Log::Error("RandomEventsCfg " + Str(data.ID) + ": Scenes " + Str(data.sceneType) + " is not 1 to 4");
    } else if (data.type == static_cast<int>(RandomEventsType::Random)) {
        // The cap binds only repeatable events but counts every record in the list: with 19 listed
        // one more fits, with 20 it is refused, even if some of the 20 are one-time events.
        added = list->size() < kListCap;
    } else {
        added = std::none_of(list->begin(), list->end(),
                             [&](const RandomEventData& e) { return e.ID == data.ID && e.param1 == data.param1; });
    }
    if (added) {
        list->push_back(data);
        const char* what = data.type == static_cast<int>(RandomEventsType::Random) ? " 随机事件  ID: " : " 固定事件  ID: ";
        engine::Log::Info(" Zelvo 增加 " + Str(data.sceneType) + what + Str(data.ID) +
                          "  NAME: " + CfgManager::GetLanguage(data.name, false));
        Refresh();
    }
    // Saves after a refusal too, because the occurrence counters may have moved on the way here.
    PlayerPrefsManager::Save();
    return added;
}

// ---- completion and lists ----

void RandomEventProxy::SetRandomEventComplete(const RandomEventData& data) {
    TaskProxy::AddTaskCount(TaskType::Task19, data.ID, 1);
    if (data.type == static_cast<int>(RandomEventsType::Fixed)) SetFixRandomEventPass(data.ID, true);
    if (data.sceneType == static_cast<int>(ScenesType::Travel)) CountOnTravelMap(data);
    // Removal comes after the steps that read the record, so a reference into the list itself
    // stays valid for them. A record that has already expired from the list still counts its task
    // and sets its flag.
    if (!RemoveRandomEvent(data)) engine::Log::Warning("Zelvo 警告: 未在随机事件中找到此数据.");
    PlayerPrefsManager::Save();
}

// Adds one completion to the tally of the event's map: one array of map ids, one of tallies at the
// same positions, and inside each tally the event ids with their counts.
void RandomEventProxy::CountOnTravelMap(const RandomEventData& data) {
    UserData& d = Data();
    // The record says which trip it belongs to, as the new trip and the one in travelingData can
    // be on different maps. Map 0 collects events when there is no travelingData.
    int mapId = data.isNewTravel ? d.newTravelData.mapID : (d.travelingData ? d.travelingData->mapID : 0);
    std::vector<int>& maps = d.travelingEventCountIndex;
    std::vector<TravelEventData>& counts = d.travelingEventCountData;
    engine::Log::Debug("Mirel Begin " + Str(static_cast<int>(maps.size())) + " " + Str(static_cast<int>(counts.size())));
    auto it = std::find(maps.begin(), maps.end(), mapId);
    size_t m = static_cast<size_t>(it - maps.begin());
    if (it == maps.end() || m >= counts.size()) {
        // Trims both arrays to their common length first, so the new map and its tally share one
        // position.
        maps.resize(std::min(maps.size(), counts.size()));
        counts.resize(maps.size());
        maps.push_back(mapId);
        counts.push_back({{data.ID}, {1}});
        engine::Log::Debug("Mirel New " + Str(mapId));
        return;
    }
    TravelEventData& e = counts[m];
    // Brings the counts to the length of the ids. An id without a count gets 0, which the
    // increment below turns into 1.
    e.randomEventDataValue.resize(e.randomEventDataIndex.size());
    auto at = std::find(e.randomEventDataIndex.begin(), e.randomEventDataIndex.end(), data.ID);
    if (at == e.randomEventDataIndex.end()) {
        e.randomEventDataIndex.push_back(data.ID);
        e.randomEventDataValue.push_back(1);
        engine::Log::Debug("Mirel AddID: " + Str(data.ID));
    } else {
        ++e.randomEventDataValue[static_cast<size_t>(at - e.randomEventDataIndex.begin())];
    }
    engine::Log::Debug("Mirel End " + Str(static_cast<int>(maps.size())) + " " + Str(static_cast<int>(counts.size())));
}

bool RandomEventProxy::RemoveRandomEvent(const RandomEventData& data) {
    std::vector<RandomEventData>* list = GetRandomEventDataList(static_cast<ScenesType>(data.sceneType));
    if (!list) return false;
    // Takes out the first match only, so of two equal repeatable records one stays listed.
    auto it = std::find_if(list->begin(), list->end(), [&](const RandomEventData& e) { return SameEvent(e, data); });
    bool found = it != list->end();
    if (found) list->erase(it);
    // Listeners are told even when nothing was found, which lets a window showing an outdated row
    // rebuild itself.
    Refresh();
    return found;
}

std::vector<RandomEventData>* RandomEventProxy::GetRandomEventDataList(ScenesType scene) {
    UserData& d = Data();
    switch (scene) {
        case ScenesType::Promote: return &d.upgradeRandomEvent;
        case ScenesType::Work: return &d.workRandomEvent;
        case ScenesType::Home: return &d.houseRandomEvent;
        case ScenesType::Travel: return &d.travelRandomEvent;
    }
    return nullptr;
}

std::vector<RandomEventData>* RandomEventProxy::GetRandomEventDataList(RandomEvent kind) {
    switch (kind) {
        case RandomEvent::UPGRADE: return GetRandomEventDataList(ScenesType::Promote);
        case RandomEvent::WORK: return GetRandomEventDataList(ScenesType::Work);
        case RandomEvent::TRAVEL_ITEM: return GetRandomEventDataList(ScenesType::Travel);
        case RandomEvent::ROLE_ANI: return GetRandomEventDataList(ScenesType::Home);
        // VIEW_JUMP has no list of its own; its records sit in the house list, which is asked for
        // with ROLE_ANI.
        default: return nullptr;
    }
}

std::optional<RandomEventData> RandomEventProxy::FindEventIDInRandomEventData(int eventId) {
    // The table row tells which scene the event belongs to, so only that one list is searched.
    const RandomEventsCfg* row = CfgManager::GetCfg<RandomEventsCfg>(eventId, false);
    std::vector<RandomEventData>* list = row ? GetRandomEventDataList(static_cast<ScenesType>(row->Scenes)) : nullptr;
    if (!list) {
        engine::Log::Error("翘辫子");
        return std::nullopt;
    }
    for (const RandomEventData& e : *list)
        if (e.ID == eventId) return e;
    return std::nullopt;
}

std::optional<RandomEventData> RandomEventProxy::FindRoleIDInRandomEventData(int roleId) {
    for (const RandomEventData& e : Data().houseRandomEvent) {
        // View jumps share the house list, but Build checks a trigger against the interaction
        // table only for ROLE_ANI. Without this skip, a view-jump trigger that equals an
        // interaction id would be taken for that character's event.
        if (e.eventType == static_cast<int>(RandomEvent::VIEW_JUMP)) continue;
        const SenceInteractionCfg* ic = CfgManager::GetCfg<SenceInteractionCfg>(e.triggerID, false);
        if (ic && ic->RoleId == roleId) return e;
    }
    return std::nullopt;
}

// Answers the trigger ids, not the event ids, in list order and with duplicates kept.
std::vector<int> RandomEventProxy::GetAllRandomEventsDataID(ScenesType scene) {
    std::vector<int> out;
    if (const std::vector<RandomEventData>* list = GetRandomEventDataList(scene))
        for (const RandomEventData& e : *list) out.push_back(e.triggerID);
    return out;
}

bool RandomEventProxy::CheckTravelItemAlreadyInList(int ornamentId) {
    const std::vector<RandomEventData>& list = Data().travelRandomEvent;
    return std::any_of(list.begin(), list.end(), [&](const RandomEventData& e) { return e.triggerID == ornamentId; });
}

// ---- travel ----

int RandomEventProxy::GetTravelMapEventCount(int mapId) {
    const UserData& d = Data();
    auto it = std::find(d.travelingEventCountIndex.begin(), d.travelingEventCountIndex.end(), mapId);
    size_t m = static_cast<size_t>(it - d.travelingEventCountIndex.begin());
    if (it == d.travelingEventCountIndex.end() || m >= d.travelingEventCountData.size()) return 0;
    // Sorts a copy, because the saved ids are matched with their counts by position and must keep
    // their order.
    std::vector<int> ids = d.travelingEventCountData[m].randomEventDataIndex;
    std::sort(ids.begin(), ids.end());
    return static_cast<int>(std::unique(ids.begin(), ids.end()) - ids.begin());
}

// Draws without putting back: a drawn id that cannot be used is struck out together with its
// weight and the draw repeats, so the loop ends after at most as many draws as there are pairs.
// The team checked is that of the new trip, unlike the offers, which use OldTripTeam.
std::optional<RandomEventData> RandomEventProxy::GetNewTravelingEventData(const std::vector<int>& pool,
                                                                         const std::vector<int>& weights) {
    if (pool.size() != weights.size()) engine::Log::Error("旅游随机池的数据和权重数据不匹配");
    // On unequal lengths only the leading pairs count: three ids with two weights leave the first
    // two ids in the draw.
    size_t n = std::min(pool.size(), weights.size());
    std::vector<int> ids(pool.begin(), pool.begin() + static_cast<long>(n));
    std::vector<int> w(weights.begin(), weights.begin() + static_cast<long>(n));
    while (!ids.empty()) {
        std::optional<int> pick = RandomWeightHelper::RandomWeight(w);
        if (!pick) break;  // only weights of 0 or below remain
        size_t i = static_cast<size_t>(*pick);
        int id = ids[i];
        const RandomEventsCfg* row = CfgManager::GetCfg<RandomEventsCfg>(id);
        std::optional<RandomEventData> rec;
        if (!row) {
        } else if (!CheckTravelRoleID(*row, Data().newTravelData.teamID)) {
            engine::Log::Info("队伍无此人物, 排除ID : " + Str(id));
        } else if (row->GameType == 2 && HaveCollectionItemInDropID(row->PhotoReward)) {
            engine::Log::Info("已经获得过藏品掉落ID:" + Str(row->PhotoReward) + ", 排除ID : " + Str(id));
        } else {
            rec = Build(ScenesType::Travel, RandomEvent::TRAVEL_ITEM, *row, 0);
        }
        if (rec) return rec;
        // Both arrays lose the same position, so the next pick still indexes the right id. Ids 11,
        // 12, 13 with weights 5, 3, 2 become 12, 13 with 3, 2 after 11 is refused.
        ids.erase(ids.begin() + static_cast<long>(i));
        w.erase(w.begin() + static_cast<long>(i));
    }
    engine::Log::Error("旅游随机池找不到可以执行的数据");
    return std::nullopt;
}

// ---- countdown ----

void RandomEventProxy::ApplyTimeChange(float d) {
    for (ScenesType scene : {ScenesType::Promote, ScenesType::Work, ScenesType::Travel, ScenesType::Home}) {
        // The pointer needs no null test, as each of the four scenes named above has a list.
        std::vector<RandomEventData>& list = *GetRandomEventDataList(scene);
        // Walks from the back so that an erase shifts only records already handled. Testing before
        // the decrement also ends the loop at once on an empty list, where an unsigned index would
        // otherwise wrap around.
        for (size_t i = list.size(); i-- > 0;) {
            if (!list[i].haveTime) continue;
            list[i].timeLeft += d;
            // Reaching exactly 0 counts as expired: 5 seconds left and a change of -5 withdraws
            // the record.
            if (list[i].timeLeft > 0) continue;
            list.erase(list.begin() + static_cast<long>(i));
            Refresh();
        }
    }
}

// The events' seconds count on the clock since their stamp, each once (Countdown::Take): a tick
// counts the whole seconds passed and moves the stamp by them, a clock behind the stamp (an early
// reading, a clock set back) counts nothing until it has passed it again, and the time away is the
// span since the stamp, counted by the first tick on the new reading.
void RandomEventProxy::Tick() {
    // Leaves before the stamp is touched while the clock is not ready, so the waiting time is not
    // lost but counted by a later tick.
    if (!TimeHelper::IsTimeOK) return;
    double seconds = Countdown::Take(Data().lastUpdataRandomEventTime);
    if (seconds > 0) ApplyTimeChange(-static_cast<float>(seconds));
}

void RandomEventProxy::StartUpdataRandomEventData() {
    Tick();  // the time away
    // Ends an earlier schedule first, so repeated starts leave a single countdown and its handle
    // is not overwritten while still in use.
    StopUpdataRandomEventData();
    randomSchedule = ScheduleHelper::Schedule({&kTimer, "RandomEventProxy::Tick"}, &RandomEventProxy::Tick, 0.1f,
                                              ScheduleHelper::Repeatforever, 0);
}

void RandomEventProxy::StopUpdataRandomEventData() {
    if (randomSchedule != -1) ScheduleHelper::UnSchedule(randomSchedule);
    randomSchedule = -1;
}

bool RandomEventProxy::CountdownRunning() {
    // Asks the service as well, since holding a handle does not prove that the schedule behind it
    // still exists.
    return randomSchedule != -1 && ScheduleHelper::IsScheduled(randomSchedule);
}

// ---- one-time rows ----

bool RandomEventProxy::CheckFixEventPass(int id) {
    if (!HaveFixRandomEventID(id)) {
        engine::Log::Info("[RandomEvent] Zelvo 找不到固定事件ID " + Str(id));
        return false;
    }
    return GetFixRandomEventPass(id);
}

// Sets the flag in place, or appends the id with its flag when Init did not register it, so a
// completed one-time row is recognised by the next trigger either way.
void RandomEventProxy::SetFixRandomEventPass(int id, bool pass) {
    UserData& d = Data();
    auto it = std::find(d.fixRandomEventPassIndex.begin(), d.fixRandomEventPassIndex.end(), id);
    size_t i = static_cast<size_t>(it - d.fixRandomEventPassIndex.begin());
    if (it != d.fixRandomEventPassIndex.end() && i < d.fixRandomEventPassBool.size()) {
        d.fixRandomEventPassBool[i] = pass;
    } else {
        d.fixRandomEventPassIndex.push_back(id);
        d.fixRandomEventPassBool.push_back(pass);
    }
    if (d.fixRandomEventPassIndex.size() != d.fixRandomEventPassBool.size())
        engine::Log::Error("RandomEventProxy : 固定任务完成数据错误");
}

bool RandomEventProxy::GetFixRandomEventPass(int id) {
    const UserData& d = Data();
    // Stops at the shorter array, so an id without a flag reads as not completed.
    for (size_t i = 0; i < d.fixRandomEventPassIndex.size() && i < d.fixRandomEventPassBool.size(); ++i)
        if (d.fixRandomEventPassIndex[i] == id) return d.fixRandomEventPassBool[i];
    return false;
}

bool RandomEventProxy::HaveFixRandomEventID(int id) {
    const std::vector<int>& ids = Data().fixRandomEventPassIndex;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int RandomEventProxy::Roll() {
    return roll ? roll() : engine::Random::Range(0, 100);
}

// Forgets the schedule handle without unscheduling it and returns the roll to the engine's source.
// Saved lists, counters and flags stay as they are.
void RandomEventProxy::Reset() {
    randomSchedule = -1;
    roll = nullptr;
}
