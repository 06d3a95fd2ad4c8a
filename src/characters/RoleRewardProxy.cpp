/*
 * Turns stored start times into banked multiples and answers what a bank holds and is worth.
 * InitRewardData creates or extends the per-role lists and recomputes the multiples; other methods
 * change single entries and save at once. All of them work on the record inside the player's saved
 * data, and access by role id goes through HasEntry first, because the lists can still be shorter
 * than the table. The tier is worked out anew on each call, so the worth of a multiple can change
 * while a bank fills.
 */
#include "characters/RoleRewardProxy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"

namespace {

// Stored starts and later comparisons both take their time from here, so they stay on one clock.
double Now() {
    return TimeHelper::netTimeStamp;
}

// The number of entries the lists need: the highest role id of the table.
size_t ListLength(const std::vector<const RoleRewardCfg*>& rows) {
    // Gaps in the ids still get entries: rows for roles 1, 2 and 6 need a length of 6. An empty
    // table gives 0.
    int most = 0;
    for (const RoleRewardCfg* r : rows) most = std::max(most, r->RoleId);
    return static_cast<size_t>(most);
}

// Integer division drops an unfinished interval: 7200 / 700 gives 10. The test keeps a row with no
// interval from dividing by zero.
int MaxMult(const RoleRewardCfg& row) {
    return row.TimeInterval > 0 ? row.CumulativeTime / row.TimeInterval : 0;
}

}  // namespace

// Returns the live record by reference, so a write changes the user data in memory and needs
// PlayerPrefsManager::Save to last.
RoleRewardInfo& RoleRewardProxy::Info() {
    return PlayerPrefsManager::userData.roleRewardInfo;
}

// Only reports bad rows and lets them stay. Other code copes with them: InitRewardData skips a row
// without a positive interval, and MaxMult gives 0 for it.
void RoleRewardProxy::Init() {
    for (const RoleRewardCfg* r : CfgManager::GetCfgList<RoleRewardCfg>()) {
        if (r->RoleId < 1 || r->TimeInterval <= 0)
            engine::Log::Error("RoleRewardCfg row " + std::to_string(r->Id) + " needs a role id and a TimeInterval above 0");
    }
}

// Guards the index roleId - 1 in both lists: it rejects ids below 1 and ids the lists do not reach
// yet, as before the first tick of a new save.
bool RoleRewardProxy::HasEntry(int roleId) {
    const RoleRewardInfo& info = Info();
    return roleId >= 1 && static_cast<size_t>(roleId) <= info.roleUnlockStartTime.size() &&
           static_cast<size_t>(roleId) <= info.roleRewardMult.size();
}

const RoleRewardCfg* RoleRewardProxy::GetRow(int roleId) {
    for (const RoleRewardCfg* r : CfgManager::GetCfgList<RoleRewardCfg>())
        if (r->RoleId == roleId) return r;
    return nullptr;
}

// Safe to repeat each tick, since the save is written only when an entry or the last reward time
// has changed.
void RoleRewardProxy::InitRewardData() {
    RoleRewardInfo& info = Info();
    std::vector<const RoleRewardCfg*> rows = CfgManager::GetCfgList<RoleRewardCfg>();
    size_t want = ListLength(rows);
    bool changed = false;
    // Must be read before the loop below fills the list, or a new save could no longer be told
    // from an old one.
    bool newSave = info.roleUnlockStartTime.empty();
    // Brings both lists to one length, so that the paired push_back calls below keep index i on
    // the same role in each.
    info.roleRewardMult.resize(info.roleUnlockStartTime.size(), 0);
    while (info.roleUnlockStartTime.size() < want) {
        // Index and id differ by one: with 4 entries present the next is role 5. A locked role
        // gets start 0, meaning its clock has not started.
        int roleId = static_cast<int>(info.roleUnlockStartTime.size()) + 1;
        info.roleUnlockStartTime.push_back(RoleProxy::IsNpcUnlock(roleId) ? Now() : 0);
        info.roleRewardMult.push_back(0);
        changed = true;
    }
    if (newSave || info.theLastRewardTime == 0) {
        info.theLastRewardTime = Now();
        changed = true;
    }
    for (const RoleRewardCfg* row : rows) {
        if (!HasEntry(row->RoleId) || row->TimeInterval <= 0) continue;
        size_t i = static_cast<size_t>(row->RoleId - 1);
        double start = info.roleUnlockStartTime[i];
        // Without this skip, a start of 0 would count as a huge elapsed time and give a locked
        // role a full bank.
        if (start <= 0) continue;
        // The lower bound covers a clock that reads earlier than the start, the upper one the full
        // bank. With an interval of 600 and a cap of 7200, 1500 seconds give 2 multiples and 10000
        // seconds give 12.
        double elapsed = std::clamp(Now() - start, 0.0, static_cast<double>(row->CumulativeTime));
        int mult = static_cast<int>(std::trunc(elapsed / row->TimeInterval));
        if (info.roleRewardMult[i] != mult) {
            info.roleRewardMult[i] = mult;
            changed = true;
        }
    }
    if (changed) PlayerPrefsManager::Save();
}

// Carries no data: listeners read the multiples again, so it belongs after InitRewardData in a
// tick.
void RoleRewardProxy::RefreshTime() {
    ListenerManager::Trigger(GEventType::RefreshRoleReward);
}

// Discards whatever the bank held, so a claim has to read its amount before calling this through
// RefrewhRoleStartTime.
void RoleRewardProxy::UnlockRoleById(int roleId) {
    if (!HasEntry(roleId)) return;  // the lists are not made yet: the first tick starts an unlocked role
    Info().roleUnlockStartTime[static_cast<size_t>(roleId - 1)] = Now();
    Info().roleRewardMult[static_cast<size_t>(roleId - 1)] = 0;
    PlayerPrefsManager::Save();
}

void RoleRewardProxy::RefrewhRoleStartTime(int roleId) {
    UnlockRoleById(roleId);
}

void RoleRewardProxy::SetTheLastRewardTime() {
    Info().theLastRewardTime = Now();
    PlayerPrefsManager::Save();
}

void RoleRewardProxy::SetRoleMult(int roleId) {
    if (!HasEntry(roleId)) return;
    Info().roleRewardMult[static_cast<size_t>(roleId - 1)] = 1;
    PlayerPrefsManager::Save();
}

int RoleRewardProxy::GetRoleMult(int roleId) {
    return HasEntry(roleId) ? Info().roleRewardMult[static_cast<size_t>(roleId - 1)] : 0;
}

int RoleRewardProxy::GetMuxMultById(int roleId) {
    const RoleRewardCfg* row = GetRow(roleId);
    return row ? MaxMult(*row) : 0;
}

int RoleRewardProxy::GetTier(int roleId) {
    const RoleRewardCfg* row = GetRow(roleId);
    if (!row) return -1;
    // Picks the first step that is not below the favour. With steps 10, 20, 30 a favour of 10
    // gives tier 0, 15 gives tier 1, and 30 or more stays at tier 2. This relies on the steps
    // being in ascending order.
    if (row->Type == static_cast<int>(RoleRewadType::Favor)) {
        const std::vector<int>& steps = row->Condition2;
        if (row->Condition1.empty() || steps.empty()) return -1;
        int favour = RoleProxy::GetAtt(static_cast<AttType>(row->Condition1[0]));
        if (favour >= steps.back()) return static_cast<int>(steps.size()) - 1;
        for (size_t k = 0; k < steps.size(); ++k)
            if (steps[k] >= favour) return static_cast<int>(k);
        return -1;
    }
    // Searches from the end, so the open room with the highest index decides, even if earlier ones
    // are closed. The condition tests k before lowering it, which lets the unsigned index stop at
    // 0.
    if (row->Type == static_cast<int>(RoleRewadType::Room)) {
        for (size_t k = row->Condition1.size(); k-- > 0;)
            if (StateHooks::RoomOpen(row->Condition1[k])) return static_cast<int>(k);
    }
    return -1;
}

// The first value2 entry alone counts as the amount. No tier, no drop row or an empty list gives
// 0, which callers treat as nothing to show.
int RoleRewardProxy::GetRewardNum(int roleId) {
    int k = GetTier(roleId);
    const RoleRewardCfg* row = GetRow(roleId);
    if (k < 0 || !row || static_cast<size_t>(k) >= row->SectionReward.size()) return 0;
    const DropCfg* drop = CfgManager::GetCfgByUniqueKey<DropCfg>(row->SectionReward[static_cast<size_t>(k)], 1);
    return drop && !drop->value2.empty() ? drop->value2[0] : 0;
}

// Reads the clock directly instead of the multiples, so it also counts a started interval: 1500
// seconds at an interval of 600 stay 1500 while the multiple is 2.
double RoleRewardProxy::GetTotalRewardTime(int roleId) {
    const RoleRewardCfg* row = GetRow(roleId);
    if (!row) return 0;
    double start = HasEntry(roleId) ? Info().roleUnlockStartTime[static_cast<size_t>(roleId - 1)] : 0;
    return std::min(Now() - start, static_cast<double>(row->CumulativeTime));
}

// One time shared by all characters, so the cap has to come from one row: the first of the table.
double RoleRewardProxy::GetTotalIdleTime() {
    std::vector<const RoleRewardCfg*> rows = CfgManager::GetCfgList<RoleRewardCfg>();
    if (rows.empty()) return 0;
    return std::min(Now() - Info().theLastRewardTime, static_cast<double>(rows[0]->CumulativeTime));
}

bool RoleRewardProxy::IsCanShowRed(int roleId) {
    auto m = static_cast<float>(GetRoleMult(roleId));
    auto a = static_cast<float>(GetRewardNum(roleId));
    auto most = static_cast<float>(GetMuxMultById(roleId));
    if (a == 0 || m == 0) return false;  // nothing in the bank, or nothing a multiple is worth
    if (most == 0) return true;
    // The amount cancels out, leaving multiple over full multiple: 6 of 12 gives 0.5 and shows the
    // dot, 5 of 12 does not. The tests above keep both factors of the divisor from being zero.
    return (m * a) / (a * most) >= 0.5f;
}

bool RoleRewardProxy::IsAnyRoleRed() {
    for (const RoleRewardCfg* r : CfgManager::GetCfgList<RoleRewardCfg>())
        if (IsCanShowRed(r->RoleId)) return true;
    return false;
}

// There is nothing to clear: the class has no fields, and its state lives in the saved record.
void RoleRewardProxy::Reset() {}
