/*
 * Keeps the shared attribute values and everything that moves them: grants, bundles, regeneration
 * and outfits. Changes go through AddAtt or SetAtt, which write the saved record, lock the
 * favours, save, and only then tell listeners and hooks. Regeneration compares a saved stamp per
 * type with the network clock and adds its points through AddAtt. The run-time State holds indexes
 * and caches over the saved data, so Init must build it before the other calls are used; without
 * the index, reads give 0 and writes append second records.
 */
#include "state/RoleProxy.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "state/CommonProxy.h"
#include "state/IntConvert.h"
#include "state/ItemProxy.h"
#include "state/StateHooks.h"

namespace {

constexpr int kTaskAtt = 1;  // TaskType::Task1, the attribute tasks
// The keys identify the listeners and the timer, so that Init and Reset can remove exactly these.
const CallbackKey kRoleActKey{nullptr, "RoleProxy::CheckRoleAct"};
const CallbackKey kBundlesKey{nullptr, "RoleProxy::ApplyQueuedBundles"};
constexpr AttType kRegenerating[] = {AttType::Mood, AttType::Spirit, AttType::Accelerate};

struct RoleState {
    std::map<AttType, int> periods;                // seconds per regained point
    // Positions rather than pointers, because Record can append to roleAttDic and so move its
    // storage.
    std::map<AttType, size_t> attIndex;            // type -> position in roleAttDic
    // A cache of the limit checks: Init fills it, and CheckRoleAct only turns entries from locked
    // to unlocked.
    std::vector<std::pair<int, bool>> npcUnlocked; // role id -> unlocked, in table order
    std::vector<int> favorSection;
    std::vector<int> favorName;
    std::vector<std::pair<int, int>> queuedBundles;  // (AttId, SubId) waiting for the end of the Inits
    int bundlesTimer = 0;
};

RoleState& State() {
    static RoleState s;
    return s;
}

UserData& Data() {
    return PlayerPrefsManager::userData;
}

int Constant(DisorderlyType type, size_t index) {
    return CfgManager::GetDisorderlyValue(type, index).value_or(0);
}

// Keeps Record from adding a saved record for a type id outside the enum's range, such as one read
// from a table row.
bool KnownType(AttType t) {
    int v = static_cast<int>(t);
    return v >= kAttTypeFirst && v <= kAttTypeLast;
}

void IndexAtts() {
    State().attIndex.clear();
    auto& list = Data().roleAttDic;
    // If a save holds a type twice, the later record wins.
    for (size_t i = 0; i < list.size(); ++i) State().attIndex[AttOf(list[i].Type)] = i;
}

// The record of a type; a known type missing from an older save gets one with value 0.
RoleAttInfo* Record(AttType t, bool create) {
    auto it = State().attIndex.find(t);
    if (it != State().attIndex.end()) return &Data().roleAttDic[it->second];
    // Reads pass create = false, so asking for a value never grows the save. A returned pointer
    // lasts only until the next record is created, since push_back can move the vector.
    if (!create || !KnownType(t)) return nullptr;
    Data().roleAttDic.push_back(RoleAttInfo{static_cast<int>(t), 0});
    State().attIndex[t] = Data().roleAttDic.size() - 1;
    return &Data().roleAttDic.back();
}

void RaiseChange(AttType t) {
    ListenerManager::Trigger(GEventType::RoleAttChange, {t});
    int v = static_cast<int>(t);
    if (v < 6 || v > 8) ListenerManager::Trigger(GEventType::RoleAttChange2, {t});
}

// Meaningful only for the three regenerating types; every other type falls to AttSpeed, so callers
// check the type first.
AttType MaxOf(AttType t) {
    switch (t) {
        case AttType::Spirit:
            return AttType::AttSpirit;
        case AttType::Mood:
            return AttType::AttMood;
        default:
            return AttType::AttSpeed;
    }
}

// One regeneration step: the whole periods since the stamp, added at once, then a new stamp.
void RegenStep(AttType t) {
    double last = RoleProxy::GetAttLastCD(t);
    int period = RoleProxy::GetCDPeriod(t);
    // A type without a stamp has nothing to count from, and a period of 0 would divide by zero.
    if (last <= 0 || period <= 0) return;
    double elapsed = TimeHelper::netTimeStamp - last;
    // Also leaves when the clock stands before the stamp. The test is strict, so a point is not
    // yet due at exactly one period.
    if (!(elapsed > period)) return;
    // With a period of 300 and 750 seconds elapsed, 2.5 becomes 2 points.
    int n = IntConvert::Trunc(elapsed / period);
    if (n < 1) return;
    RoleProxy::AddAtt(t, n, true);
    // The stamp moves even when the maximum kept AddAtt from adding, so a full attribute does not
    // store up time to be paid out once some is spent.
    RoleProxy::MarkAttCD(t);
}

// Returns 0 for no outfit, an unknown item or an item without values; ChangeAttByAttId ignores ids
// of 0 and below.
int OutfitBundle(int itemId) {
    if (itemId <= 0) return 0;
    const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(itemId);
    return cfg && !cfg->itemValue1.empty() ? cfg->itemValue1[0] : 0;
}

void ApplyQueuedBundles() {
    // The queue is moved out first, because applying a bundle raises events, and a listener that
    // queues another one would otherwise grow the vector during the loop.
    auto queued = std::move(State().queuedBundles);
    State().queuedBundles.clear();
    for (auto [attId, subId] : queued) RoleProxy::ChangeAttByAttId(attId, subId, true);
}

void FillFirstRun() {
    auto& list = Data().roleAttDic;
    for (int v = kAttTypeFirst; v <= kAttTypeLast; ++v) {
        AttType t = AttOf(v);
        int value = 0;
        if (t == AttType::AttSpirit) value = Constant(DisorderlyType::SpiritTime, 1);
        if (t == AttType::AttMood) value = Constant(DisorderlyType::MoodTime, 1);
        if (t == AttType::AttSpeed) value = Constant(DisorderlyType::WorkAcceleration, 3);
        // Relies on the favour maxima being the last types of the range: everything from
        // MaxAttFavor1 up gets the same limit.
        if (v >= static_cast<int>(AttType::MaxAttFavor1)) value = Constant(DisorderlyType::FavorMax, 0);
        list.push_back(RoleAttInfo{v, value});
    }
}

// Runs after IndexAtts, since SetAtt finds the new records through the index and would append
// duplicates without it. The maxima filled just before become the starting values.
void StartFirstRunValues() {
    RoleProxy::SetAtt(AttType::Mood, RoleProxy::GetAtt(AttType::AttMood));
    RoleProxy::SetAtt(AttType::Spirit, RoleProxy::GetAtt(AttType::AttSpirit));
    RoleProxy::SetAtt(AttType::Accelerate, RoleProxy::GetAtt(AttType::AttSpeed));
    RoleProxy::SetAtt(AttType::RecallValue, Constant(DisorderlyType::RecallValueMax, 0));
    PlayerPrefsManager::Save();
}

void IndexCharacters() {
    State().npcUnlocked.clear();
    for (const RoleCfg* row : CfgManager::GetCfgList<RoleCfg>()) {
        if (row->Id == RoleProxy::kNoCharacterRoleId) continue;
        State().npcUnlocked.emplace_back(row->Id, CommonProxy::CheckLimit(row->LimitId));
    }
}

void ReadFavorBands() {
    const std::vector<int>* bounds = CfgManager::GetDisorderlyList(DisorderlyType::FavorSection);
    const std::vector<int>* names = CfgManager::GetDisorderlyList(DisorderlyType::FavorName);
    State().favorSection = bounds ? *bounds : std::vector<int>{};
    State().favorName = names ? *names : std::vector<int>{};
    // Only logged: GetFavorName returns an empty string for a band that has no name.
    if (State().favorSection.size() != State().favorName.size())
        engine::Log::Error("DisorderlyCfg FavorSection.Length != FavorName.Length");
}

// A new save's outfits: one record per character, one piece in the inventory, its bundle applied.
void GiveFirstOutfits() {
    // A list with records means that the outfits were given in an earlier run; giving them again
    // would add the items and bundles twice.
    if (!Data().roleDecorateList.empty()) return;
    for (const RoleCfg* row : CfgManager::GetCfgList<RoleCfg>()) {
        if (row->Id == RoleProxy::kNoCharacterRoleId) continue;
        // Recorded even when the character starts without an outfit, because ChangeDecorate does
        // nothing for a role without a record.
        Data().roleDecorateList.push_back(RoleDecorateInfo{row->Id, row->InitialOutfit});
        if (row->InitialOutfit <= 0) continue;
        ItemProxy::AddItem(row->InitialOutfit, 1);
        RoleProxy::ApplyBundleAfterInits(OutfitBundle(row->InitialOutfit), 1);
    }
    PlayerPrefsManager::Save();
}

RoleDecorateInfo* FindDecorate(int roleId) {
    for (auto& r : Data().roleDecorateList) {
        if (r.RoleId == roleId) return &r;
    }
    return nullptr;
}

}  // namespace

void RoleProxy::Init() {
    IsGiftViewOpened = false;
    State().periods = {{AttType::Mood, Constant(DisorderlyType::MoodTime, 0)},
                       {AttType::Spirit, Constant(DisorderlyType::SpiritTime, 0)},
                       {AttType::Accelerate, Constant(DisorderlyType::WorkAcceleration, 2)}};
    // Read before FillFirstRun, which makes the list non-empty.
    bool firstRun = Data().roleAttDic.empty();
    if (firstRun) FillFirstRun();
    IndexAtts();
    if (firstRun) StartFirstRunValues();
    CalcOffLineRecover();
    IndexCharacters();
    for (GEventType e : {GEventType::FloorStateChange, GEventType::RoomStateChange}) {
        // Removed before it is added, so a repeated Init does not leave two listeners for one
        // event.
        ListenerManager::Remove(e, kRoleActKey);
        ListenerManager::Add(e, {kRoleActKey, [](const EventArgs& a) { CheckRoleAct(a); }});
    }
    ReadFavorBands();
    GiveFirstOutfits();
}

void RoleProxy::TimeOkCB() {
    if (!Data().roleCDDic.empty()) {
        CalcOffLineRecover();
        return;
    }
    // With no stamps saved yet, regeneration cannot start; this begins the first period of each
    // type at the present time.
    for (AttType t : kRegenerating) MarkAttCD(t);
}

void RoleProxy::SecondUpdate() {
    for (AttType t : kRegenerating) RegenStep(t);
}

void RoleProxy::DayReset() {
    // A recall value of 50 is refilled, while 51 is left as it is.
    if (GetAtt(AttType::RecallValue) <= kRecallRefillAtMost)
        SetAtt(AttType::RecallValue, Constant(DisorderlyType::RecallValueMax, 0));
}

int RoleProxy::GetAtt(AttType aType) {
    const RoleAttInfo* r = Record(aType, false);
    return r ? r->Value : 0;
}

void RoleProxy::AddAtt(AttType aType, int value, bool isAuto) {
    if (value == 0) return;
    RoleAttInfo* r = Record(aType, true);
    if (!r) {
        engine::Log::Error("RoleProxy.AddAtt: no attribute type " + std::to_string(static_cast<int>(aType)));
        return;
    }
    // Summed in long long, so a large grant on a large value is clamped instead of overflowing.
    long long cur = r->Value;
    long long next = cur + value;
    bool manual = false;
    // Tested before isAuto, so a change by hand is held to the maximum here too.
    if (aType == AttType::Accelerate) {
        r->Value = IntConvert::Clamp(std::max(0LL, std::min<long long>(next, GetAtt(AttType::AttSpeed))));
    } else if (isAuto && (aType == AttType::Spirit || aType == AttType::Mood)) {
        long long maxValue = GetAtt(MaxOf(aType));
        // A value already above the maximum is kept but not raised. With a maximum of 100, 98 + 5
        // ends at 100, while 120 + 5 stays at 120.
        long long cap = cur < maxValue ? maxValue : cur;
        r->Value = IntConvert::Clamp(std::max(0LL, std::min(next, cap)));
    } else if (!isAuto) {
        r->Value = IntConvert::Clamp(std::max(0LL, next));
        manual = true;
    }
    // A change by hand may have moved a favour or a favour's maximum, so all pairs are checked
    // again before the save.
    if (manual) LockFavorMax();
    PlayerPrefsManager::Save();
    RaiseChange(aType);
    ListenerManager::Trigger(GEventType::ReflashWorkView);
    StateHooks::RefreshUpgradeUnlock();
    StateHooks::CheckCompleted(kTaskAtt);
}

void RoleProxy::SetAtt(AttType aType, int value) {
    RoleAttInfo* r = Record(aType, true);
    if (!r) return;
    // Unlike AddAtt, this puts no floor or maximum on types other than the favours, so callers
    // pass a value already in range.
    r->Value = value;
    LockFavorMax();
    PlayerPrefsManager::Save();
    RaiseChange(aType);
    StateHooks::CheckCompleted(kTaskAtt);
}

void RoleProxy::ChangeAttByAttId(int attId, int subId, bool isAdd) {
    if (attId <= 0) return;
    const AttCfg* row = CfgManager::GetCfgByUniqueKey<AttCfg>(attId, subId);
    if (!row) return;
    // The two lists are read in pairs; a surplus at the end of either one is ignored.
    size_t n = std::min(row->AttType.size(), row->AttNumber.size());
    for (size_t i = 0; i < n; ++i) {
        // Widened before the sign changes, because the negative of the smallest int does not fit
        // in an int.
        long long amount = isAdd ? row->AttNumber[i] : -static_cast<long long>(row->AttNumber[i]);
        AddAtt(AttOf(row->AttType[i]), IntConvert::Clamp(amount), false);
    }
}

void RoleProxy::ApplyBundleAfterInits(int attId, int subId) {
    if (attId <= 0) return;
    State().queuedBundles.emplace_back(attId, subId);
    // One timer serves the whole queue; bundles added while it waits are applied by the same run,
    // in the order they came.
    if (!ScheduleHelper::IsScheduled(State().bundlesTimer))
        State().bundlesTimer = ScheduleHelper::ScheduleOnce(kBundlesKey, ApplyQueuedBundles, 0);
}

// Pairs favour k with maximum k by their distance from the first of each group, so both groups
// must keep the same order in the enum. It writes the records directly and leaves saving to the
// caller.
void RoleProxy::LockFavorMax() {
    for (int k = 0; k < 5; ++k) {
        RoleAttInfo* favor = Record(AttOf(static_cast<int>(AttType::AttFavor1) + k), false);
        if (!favor) continue;
        int maxValue = GetAtt(AttOf(static_cast<int>(AttType::MaxAttFavor1) + k));
        // The inner max keeps the upper bound from falling below 0, as std::clamp requires ordered
        // bounds.
        favor->Value = std::clamp(favor->Value, 0, std::max(0, maxValue));
    }
}

void RoleProxy::MarkAttCD(AttType aType) {
    for (auto& r : Data().roleCDDic) {
        if (r.AType == static_cast<int>(aType)) {
            r.LastTime = TimeHelper::netTimeStamp;
            PlayerPrefsManager::Save();
            return;
        }
    }
    // Reached only when the type has no stamp yet, which keeps one record per type.
    Data().roleCDDic.push_back(RoleAttCDInfo{static_cast<int>(aType), TimeHelper::netTimeStamp});
    PlayerPrefsManager::Save();
}

double RoleProxy::GetAttLastCD(AttType aType) {
    for (const auto& r : Data().roleCDDic) {
        if (r.AType == static_cast<int>(aType)) return r.LastTime;
    }
    return 0;
}

int RoleProxy::GetCDPeriod(AttType aType) {
    auto it = State().periods.find(aType);
    return it == State().periods.end() ? 0 : it->second;
}

int RoleProxy::GetCDStep(AttType aType) {
    int period = GetCDPeriod(aType);
    if (period <= 0) return 0;
    return IntConvert::Trunc(Countdown::Remaining(period, GetAttLastCD(aType)));
}

void RoleProxy::CalcOffLineRecover() {
    CalcOffLineRecover(AttType::Spirit, AttType::AttSpirit);
    CalcOffLineRecover(AttType::Mood, AttType::AttMood);
    CalcOffLineRecover(AttType::Accelerate, AttType::AttSpeed);
    PlayerPrefsManager::Save();
}

void RoleProxy::CalcOffLineRecover(AttType aType, AttType limitType) {
    // A value at or above its maximum returns before RegenStep, so its stamp stays as it was.
    if (GetAtt(aType) >= GetAtt(limitType)) return;
    RegenStep(aType);
}

void RoleProxy::CheckCDRun(AttType aType, int addNum) {
    if (aType != AttType::Spirit && aType != AttType::Mood && aType != AttType::Accelerate) return;
    if (GetAtt(aType) >= GetAtt(MaxOf(aType))) return;
    AddAtt(aType, addNum, true);
    // Restarts the period, so the points just added are not followed at once by a regular one. The
    // stamp is set even for addNum 0, where AddAtt returns early.
    MarkAttCD(aType);
}

bool RoleProxy::IsRewallMax() {
    return GetAtt(AttType::RecallValue) >= Constant(DisorderlyType::RecallValueMax, 0);
}

std::string RoleProxy::GetFavorName(int value) {
    // Each band excludes the previous bound and includes its own, and starting at -1 lets 0 into
    // the first. With bounds {20, 50}, 20 falls in the first band, 21 in the second, and 51 or a
    // negative value gets an empty name. The bounds must ascend.
    long long prev = -1;
    const auto& bounds = State().favorSection;
    for (size_t i = 0; i < bounds.size(); ++i) {
        if (prev < value && value <= bounds[i])
            return i < State().favorName.size() ? CfgManager::GetLanguage(State().favorName[i]) : "";
        prev = bounds[i];
    }
    return "";
}

bool RoleProxy::IsNpcUnlock(int npcId) {
    for (const auto& [id, unlocked] : State().npcUnlocked) {
        if (id == npcId) return unlocked;
    }
    return false;
}

int RoleProxy::NpcTotalNum() {
    return static_cast<int>(State().npcUnlocked.size());
}

void RoleProxy::CheckRoleAct(const EventArgs&) {
    for (size_t i = 0; i < State().npcUnlocked.size(); ++i) {
        auto [id, unlocked] = State().npcUnlocked[i];
        if (unlocked) continue;
        const RoleCfg* row = CfgManager::GetCfg<RoleCfg>(id);
        if (!row || !CommonProxy::CheckLimit(row->LimitId)) continue;
        // Set before the event, so listeners that ask IsNpcUnlock see the new state, and a nested
        // check does not reward the role twice.
        State().npcUnlocked[i].second = true;
        ListenerManager::Trigger(GEventType::NpcUnlock, {id});
        StateHooks::UnlockRoleReward(id);
    }
}

const RoleDecorateInfo* RoleProxy::GetDecorateInfo(int roleId) {
    return FindDecorate(roleId);
}

void RoleProxy::ChangeDecorate(int roleId, int newDecorateId) {
    RoleDecorateInfo* record = FindDecorate(roleId);
    if (!record) return;
    int oldId = record->DecorateId;
    // The old bundle goes before the new one comes, and the floor at 0 applies in between: a value
    // of 3 losing 5 and gaining 4 ends at 4.
    ChangeAttByAttId(OutfitBundle(oldId), 1, false);
    ChangeAttByAttId(OutfitBundle(newDecorateId), 1, true);
    // Looked up again, because the bundle changes above raise events whose listeners may have
    // changed the list.
    if ((record = FindDecorate(roleId))) record->DecorateId = newDecorateId;
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::RoleDresChange, {roleId});
}

void RoleProxy::Reset() {
    // Cancelled before the state is replaced, so no pending run outlives the queue. The saved
    // records are not touched here.
    ScheduleHelper::UnSchedule(kBundlesKey);
    State() = RoleState{};
    IsGiftViewOpened = false;
    for (GEventType e : {GEventType::FloorStateChange, GEventType::RoomStateChange})
        ListenerManager::Remove(e, kRoleActKey);
}
