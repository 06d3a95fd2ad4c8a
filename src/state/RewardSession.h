#pragma once
// One reward payload from its opening to its end, without a window: the entries it shows, the
// grants it makes and how often the caller's callback ran. Each payload is granted at most once by
// its opening or its Got (whichever the multiple asks for) and at most once by its video; a reward
// of multiple 0 that waits for Got is granted at the end when the popup went another way.
//
// Entries are (DropType kind, id, amount): the entries of the drop rows (rewardId[i], subId) in
// order, an entry's amount being the row's value2 or the k-th explicit amount of rewardNum for the
// k-th entry over all rows; with isTraval the favour entries follow.
//
// A booked payload (owedKey set, see OwedRewardProxy) shows the entries of its owed-rewards entry and
// makes its first grant (the opening's, Got's or the end's) by paying that entry, which the save loses
// in the same write that grants it; an entry no longer owed grants nothing and runs no callback. The
// video's extra grant follows the paid first one; a waived penalty removes the entry unpaid.

#include <string>
#include <vector>

#include "state/RewardData.h"

struct RewardEntry {
    int kind = 0;  // DropType: 1 coin, 2 attribute, 3 item
    int id = 0;
    int amount = 0;
    bool operator==(const RewardEntry&) const = default;
};

class RewardSession {
public:
    explicit RewardSession(RewardData data);

    const RewardData& Data() const { return data_; }
    const std::vector<RewardEntry>& Entries() const { return entries_; }  // business cells
    size_t FavorCount() const { return favorCount_; }                     // the last entries: favour cells
    static std::vector<RewardEntry> EntriesOf(const RewardData& data);   // business entries by the tables
    std::vector<RewardEntry> TextLines() const;                          // text-mode lines

    bool HasVideo() const { return data_.isBusiness && data_.videoMultiple >= 0; }
    std::string VideoText() const;  // "{n}倍领取", or "免除惩罚" for multiple 0

    void Open();           // business: grants x1 unless the multiple is 0
    void Got();            // multiple 0: grants x1 (once)
    void VideoWatched();   // once: grants x(multiple - 1), or waives a multiple-0 reward
    void End();            // the popup went: a waiting multiple-0 reward is granted; text mode's callback
    bool Ended() const { return ended_; }
    bool VideoUsed() const { return videoUsed_; }

    int Grants() const { return grants_; }
    int CallbackRuns() const { return callbackRuns_; }

    // A hidden reward: grants drop row (dropId, 1) now and returns the text-mode payload that lists it.
    static RewardData HiddenReward(int dropId);

private:
    void Grant(int mult);
    bool PayFirst();  // the x1 grant: from the owed entry when booked
    void RunCallBack();

    RewardData data_;
    std::vector<RewardEntry> entries_;
    size_t favorCount_ = 0;
    bool baseGranted_ = false;   // the x1 grant of the opening or of Got
    bool videoUsed_ = false;
    bool ended_ = false;
    int grants_ = 0;
    int callbackRuns_ = 0;
};
