#pragma once
// The one rule of every granted reward: what the player has earned stays in the save record until it
// is paid, and every claim pays once.
//
// A claim books its reward into UserData::owedRewards in the same call (and so the same save) in which
// the caller marks its claim taken, then queues the reward popup, which shows the booked entries and
// pays from them: a grant removes the entry in the same save. An entry that is no longer owed pays
// nothing, so a second popup of one claim, or one shown again, cannot pay twice. Entries left by a quit
// or a crash open again once play starts (CommonRewardView::OnPlayStart). At quit the popup on show
// is closed as a close would (a multiple-0 reward waiting for Got is paid) before the final save; the
// queued ones stay owed for the next start.

#include <set>
#include <vector>

#include "core/save/records/StateRecords.h"
#include "state/RewardData.h"
#include "state/RewardSession.h"

class OwedRewardProxy {
public:
    // Books a business payload and opens its popup; returns the entry's key.
    static int Claim(RewardData data);
    // Books without opening (the popup's own path for a payload opened directly).
    static int Book(const RewardData& data);

    static const OwedReward* Find(int key);  // nullptr when not owed
    // Grants the entry `mult` times and removes it, in one save; false (nothing granted) when the
    // entry is not owed.
    static bool Pay(int key, int mult);
    // Removes the entry without a grant (a waived penalty); false when it is not owed.
    static bool Waive(int key);

    static std::vector<RewardEntry> EntriesOf(const OwedReward& r);
    static RewardData PayloadOf(const OwedReward& r);  // the popup payload of a left-over entry
    static void Grant(const std::vector<RewardEntry>& entries, int mult);

    // Once per run: the payloads of the entries not booked in this run (left by the last run).
    static std::vector<RewardData> TakeLeftOvers();
    static void Reset();

private:
    static inline std::set<int> bookedThisRun_;
    static inline bool leftOversTaken_ = false;
};
