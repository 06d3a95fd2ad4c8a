/*
 * Keeps claimed rewards as entries in the save record until they are paid or waived. Claim books
 * an entry and opens the popup with its key; Pay and Waive look that key up and remove the entry,
 * so a key can be settled once. After a restart, TakeLeftOvers turns the entries still in the
 * record into popup payloads. The set of keys seen in this run links these steps: it keeps keys
 * unique and tells old entries from new ones.
 */
#include "state/OwedRewardProxy.h"

#include <algorithm>

#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/EconomyTypes.h"
#include "state/IntConvert.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "state/StateSink.h"

namespace {

std::vector<OwedReward>& Owed() { return PlayerPrefsManager::userData.owedRewards; }

auto FindIt(int key) {
    return std::find_if(Owed().begin(), Owed().end(), [key](const OwedReward& r) { return r.Key == key; });
}

// One above the highest key still owed: keys 2 and 5 give 6, and an empty list gives 1.
int NextKey() {
    int key = 0;
    for (const OwedReward& r : Owed()) key = std::max(key, r.Key);
    return key + 1;
}

// The ledger's line of a booking: `owe KEY KIND:ID:AMOUNT,... TITLE [PLACEMENT]` (`-` for no
// entries; the placement, its video offer's name, tells apart the claims that share a title).
std::string LedgerText(const OwedReward& r) {
    std::string entries;
    for (const RewardEntry& e : OwedRewardProxy::EntriesOf(r))
        entries += (entries.empty() ? "" : ",") + std::to_string(e.kind) + ":" + std::to_string(e.id) + ":" +
                   std::to_string(e.amount);
    return "owe " + std::to_string(r.Key) + " " + (entries.empty() ? "-" : entries) + " " + r.Title +
           (r.AdType.empty() ? "" : " " + r.AdType);
}

}  // namespace

int OwedRewardProxy::Claim(RewardData data) {
    // Booked before the popup opens, so the payload it receives already carries the key.
    data.owedKey = Book(data);
    StateSink::instance().OpenView("CommonRewardView", {data});
    return data.owedKey;
}

int OwedRewardProxy::Book(const RewardData& data) {
    OwedReward r;
    // Also stays above the keys seen in this run, including those already paid. If key 1 was
    // booked and paid, the list is empty and NextKey gives 1 again, but the set raises it to 2, so
    // a popup still holding key 1 cannot pay the new entry.
    r.Key = std::max(NextKey(), bookedThisRun_.empty() ? 1 : *bookedThisRun_.rbegin() + 1);
    r.Title = data.rewardTitle;
    r.Desc = data.rewardDesc;
    r.Time = data.rewardTime;
    // The reward is stored as resolved kind, id and amount in three parallel lists, and Pay grants
    // from these rather than from the payload.
    for (const RewardEntry& e : RewardSession::EntriesOf(data)) {
        r.Kind.push_back(e.kind);
        r.Id.push_back(e.id);
        r.Num.push_back(e.amount);
    }
    r.FavorCount = data.isTraval ? static_cast<int>(std::min(data.traveAttFavor.size(), r.Kind.size())) : 0;
    r.VideoMultiple = data.videoMultiple;
    r.AdType = data.ad_type;
    r.AdSceneId = data.ad_scene_id;
    Owed().push_back(std::move(r));
    // The local entry was moved from above, so the key is read from the stored one.
    bookedThisRun_.insert(Owed().back().Key);
    if (PlayerPrefsManager::LedgerOn()) PlayerPrefsManager::LedgerLine(LedgerText(Owed().back()));
    PlayerPrefsManager::Save();
    return Owed().back().Key;
}

// The pointer goes into the saved list and must not be kept across a Book, Pay or Waive.
const OwedReward* OwedRewardProxy::Find(int key) {
    auto it = FindIt(key);
    return it == Owed().end() ? nullptr : &*it;
}

bool OwedRewardProxy::Pay(int key, int mult) {
    auto it = FindIt(key);
    if (it == Owed().end()) return false;
    // Copied first because the erase destroys the entry. It is erased before the grant, so a
    // nested Pay of the same key, for example from a listener to an item change, finds nothing and
    // returns false.
    std::vector<RewardEntry> entries = EntriesOf(*it);
    Owed().erase(it);
    PlayerPrefsManager::Save();
    PlayerPrefsManager::LedgerLine("pay " + std::to_string(key) + " " + std::to_string(mult));
    Grant(entries, mult);
    PlayerPrefsManager::LedgerLine("end " + std::to_string(key));
    return true;
}

bool OwedRewardProxy::Waive(int key) {
    auto it = FindIt(key);
    if (it == Owed().end()) return false;
    Owed().erase(it);
    PlayerPrefsManager::Save();
    PlayerPrefsManager::LedgerLine("waive " + std::to_string(key));
    return true;
}

std::vector<RewardEntry> OwedRewardProxy::EntriesOf(const OwedReward& r) {
    std::vector<RewardEntry> entries;
    // Reads as far as the shortest list, so a record with lists of 3, 3 and 2 yields two entries
    // instead of reading past an end.
    size_t n = std::min({r.Kind.size(), r.Id.size(), r.Num.size()});
    for (size_t i = 0; i < n; ++i) entries.push_back({r.Kind[i], r.Id[i], r.Num[i]});
    return entries;
}

// The drop ids and the callback are not stored, so a reopened popup has to find its entries
// through owedKey.
RewardData OwedRewardProxy::PayloadOf(const OwedReward& r) {
    RewardData d;
    d.isBusiness = true;
    d.rewardTitle = r.Title;
    d.rewardDesc = r.Desc;
    d.rewardTime = r.Time;
    d.videoMultiple = r.VideoMultiple;
    d.ad_type = r.AdType;
    d.ad_scene_id = r.AdSceneId;
    d.isTraval = r.FavorCount > 0;
    d.owedKey = r.Key;
    return d;
}

void OwedRewardProxy::Grant(const std::vector<RewardEntry>& entries, int mult) {
    for (const RewardEntry& e : entries) {
        // Multiplied in 64 bits and saturated: 2,000,000,000 times 2 becomes 2,147,483,647 rather
        // than overflowing.
        int n = IntConvert::Clamp(static_cast<long long>(e.amount) * mult);
        switch (static_cast<DropType>(e.kind)) {
            case DropType::Item:
                ItemProxy::AddItem(e.id, n);
                break;
            case DropType::Att:
                RoleProxy::AddAtt(AttOf(e.id), n, false);
                break;
            case DropType::GameCoin:
                CommonProxy::AddCoin(e.id, n);
                break;
            default:
                engine::Log::Warning("OwedRewardProxy: an entry of unknown kind " + std::to_string(e.kind) + " is skipped");
                break;
        }
    }
}

std::vector<RewardData> OwedRewardProxy::TakeLeftOvers() {
    std::vector<RewardData> left;
    if (leftOversTaken_) return left;
    leftOversTaken_ = true;
    for (const OwedReward& r : Owed()) {
        // The insert succeeds only for keys not yet seen in this run, which skips rewards booked
        // since the start and marks the old ones as seen.
        if (bookedThisRun_.insert(r.Key).second) left.push_back(PayloadOf(r));
    }
    if (!left.empty())
        engine::Log::Info("OwedRewardProxy: " + std::to_string(left.size()) + " rewards owed from the last run open again");
    return left;
}

void OwedRewardProxy::Reset() {
    bookedThisRun_.clear();
    leftOversTaken_ = false;
}
