#pragma once
// The partner rewards: every unlocked character fills a bank while time passes, in the game or not.
// A bank holds whole multiples, one per TimeInterval seconds since its clock started, up to
// CumulativeTime seconds; a multiple is worth the amount of the character's tier (by favour or by
// open rooms), read from the tier's drop row. A claim restarts the clock.
//
// The multiples always follow the clock: each tick recomputes them from the stored starts, so a
// window never sees a multiple the clock has not reached. The per-role lists of the record are
// indexed by role id - 1; a save made with a shorter table is extended on the first tick.

#include <vector>

struct RoleRewardCfg;
struct RoleRewardInfo;

enum class RoleRewadType : int { Room = 1, Favor = 2 };

class RoleRewardProxy {
public:
    static void Init();
    // The per-second update: the lists sized to the table, the multiples from the clock, then
    // RefreshRoleReward.
    static void InitRewardData();
    static void RefreshTime();

    static void UnlockRoleById(int roleId);        // the bank starts filling now
    static void RefrewhRoleStartTime(int roleId);  // a claim: start now, multiple 0
    static void SetTheLastRewardTime();
    static void SetRoleMult(int roleId);  // multiple 1 (the tutorial's bank step)

    static int GetRoleMult(int roleId);     // 0 for a role without an entry
    static int GetMuxMultById(int roleId);  // CumulativeTime / TimeInterval of the role's row
    static int GetRewardNum(int roleId);    // the amount of one multiple at the current tier
    // The role's tier: an index into SectionReward, -1 when none applies.
    static int GetTier(int roleId);
    static double GetTotalRewardTime(int roleId);  // seconds filled, capped
    static double GetTotalIdleTime();              // seconds since the last claim, capped
    static bool IsCanShowRed(int roleId);          // the bank is at least half full
    static bool IsAnyRoleRed();

    static const RoleRewardCfg* GetRow(int roleId);  // the first row of the role, or null

    static void Reset();

private:
    static RoleRewardInfo& Info();
    static bool HasEntry(int roleId);
};
