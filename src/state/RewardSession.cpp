/*
 * Turns one reward payload into the entries a popup shows and the grants it makes. The constructor
 * fixes the entry list, and Open, Got, VideoWatched and End then arrive as the popup's events.
 * Three flags for the first grant, the video and the end decide whether an event still pays, so
 * repeated events are harmless. First grants go through PayFirst, the video's extra goes straight
 * to Grant, and both finish in RunCallBack.
 */
#include "state/RewardSession.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/EconomyTypes.h"
#include "state/IntConvert.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/OwedRewardProxy.h"
#include "state/RoleProxy.h"

namespace {

constexpr int kIdleIncomeMarker = -100;  // rewardId [-100]: one money line of rewardNum[0]

// Table lists that run in parallel may differ in length, so a missing position reads as the
// fallback instead of running past the end.
int At(const std::vector<int>& list, size_t i, int fallback = 0) {
    return i < list.size() ? list[i] : fallback;
}

RewardEntry Entry(DropType kind, int id, int amount) {
    return {static_cast<int>(kind), id, amount};
}

}  // namespace

RewardSession::RewardSession(RewardData data) : data_(std::move(data)) {
    // A text-mode payload keeps no entries here; its lines come from TextLines and its only later
    // effect is the callback in End.
    if (!data_.isBusiness) return;
    if (const OwedReward* owed = data_.owedKey ? OwedRewardProxy::Find(data_.owedKey) : nullptr) {
        entries_ = OwedRewardProxy::EntriesOf(*owed);
        // Clamped before the cast, because a negative saved count would become a huge size_t and a
        // large one would reach past the entries.
        favorCount_ = static_cast<size_t>(std::clamp(owed->FavorCount, 0, static_cast<int>(entries_.size())));
        return;
    }
    entries_ = EntriesOf(data_);
    favorCount_ = data_.isTraval ? data_.traveAttFavor.size() : 0;
}

std::vector<RewardEntry> RewardSession::EntriesOf(const RewardData& data) {
    std::vector<RewardEntry> entries;
    // With rows of 2 and 1 drops and rewardNum {5, 6, 7}, the second row's drop has k = 2 and gets
    // 7. With rewardNum {5}, only the first drop is overridden and the others keep their value2. A
    // missing row does not advance k.
    size_t k = 0;  // the entry's place over all rows, for rewardNum
    for (int dropId : data.rewardId) {
        const DropCfg* row = CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, data.subId);
        if (!row) continue;
        for (size_t j = 0; j < row->dropType.size(); ++j, ++k) {
            int own = At(row->value2, j);
            int amount = data.rewardNum.empty() ? own : At(data.rewardNum, k, own);
            entries.push_back({row->dropType[j], At(row->value1, j), amount});
        }
    }
    if (!data.isTraval) return entries;
    // Appended last, because FavorCount counts the favour cells from the tail of the list.
    for (size_t i = 0; i < data.traveAttFavor.size(); ++i)
        entries.push_back(Entry(DropType::Att, data.traveAttFavor[i], At(data.traveAttNum, i)));
    return entries;
}

// The first matching flag decides the reading of rewardId, so the order of the branches matters: a
// sale takes rewardId[0] as a coin type, while the last branch takes each id as a drop row.
std::vector<RewardEntry> RewardSession::TextLines() const {
    const RewardData& d = data_;
    std::vector<RewardEntry> lines;
    if (d.isItemSell) {
        lines.push_back(Entry(DropType::GameCoin, At(d.rewardId, 0), At(d.rewardNum, 0)));
    } else if (d.rewardId == std::vector<int>{kIdleIncomeMarker}) {
        lines.push_back(Entry(DropType::GameCoin, static_cast<int>(CoinType::Money), At(d.rewardNum, 0)));
    } else if (d.isItemIDOnly || d.isAttIDOnly) {
        DropType kind = d.isItemIDOnly ? DropType::Item : DropType::Att;
        for (size_t i = 0; i < d.rewardId.size(); ++i) lines.push_back(Entry(kind, d.rewardId[i], At(d.rewardNum, i)));
    } else if (d.isFormCode) {
        for (size_t k = 0; k < d.itemIdList.size(); ++k) {
            int id = d.itemIdList[k];
            int num = At(d.itemRewardNum, k);
            const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(id);
            int value = item ? At(item->itemValue, 0) : 0;
            // An item that stands for an attribute or a coin is listed as what it yields, with
            // itemValue[0] as the id; an unknown item id stays an item line.
            if (item && item->itemType == static_cast<int>(ItemType::Att)) {
                lines.push_back(Entry(DropType::Att, value, num));
            } else if (item && item->itemType == static_cast<int>(ItemType::Coins)) {
                lines.push_back(Entry(DropType::GameCoin, value, num));
            } else {
                lines.push_back(Entry(DropType::Item, id, num));
            }
        }
    } else {
        for (int dropId : d.rewardId) {
            const DropCfg* row = CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, 1);
            if (!row) continue;
            for (size_t j = 0; j < row->dropType.size(); ++j)
                lines.push_back({row->dropType[j], At(row->value1, j), At(row->value2, j)});
        }
    }
    return lines;
}

std::string RewardSession::VideoText() const {
    if (data_.videoMultiple == 0) return "免除惩罚";
    return std::to_string(data_.videoMultiple) + "倍领取";
}

void RewardSession::Open() {
    // A negative multiple is also paid here; it only means that there is no video.
    if (!data_.isBusiness || data_.videoMultiple == 0 || baseGranted_) return;
    baseGranted_ = PayFirst();
}

void RewardSession::Got() {
    if (!data_.isBusiness || data_.videoMultiple != 0 || baseGranted_ || videoUsed_ || ended_) return;
    baseGranted_ = PayFirst();
}

void RewardSession::VideoWatched() {
    if (!HasVideo() || videoUsed_ || ended_) return;
    if (data_.videoMultiple > 0) {
        if (!baseGranted_) return;  // the first grant found the entry paid already
        videoUsed_ = true;
        // The opening already paid x1, so a multiple of 3 adds x2 here and the total is x3.
        Grant(data_.videoMultiple - 1);
        return;
    }
    if (data_.owedKey && !OwedRewardProxy::Waive(data_.owedKey)) return;  // paid or waived already
    videoUsed_ = true;
    RunCallBack();  // the penalty is waived: nothing granted
}

void RewardSession::End() {
    if (ended_) return;
    // Set before the callback runs, so a callback that calls End again returns at once.
    ended_ = true;
    if (!data_.isBusiness) {
        RunCallBack();
        return;
    }
    // A waived penalty has videoUsed_ set and is therefore not granted here.
    if (data_.videoMultiple == 0 && !baseGranted_ && !videoUsed_) baseGranted_ = PayFirst();
}

bool RewardSession::PayFirst() {
    if (data_.owedKey) {
        // On failure baseGranted_ stays false, which also keeps VideoWatched from paying its
        // extra.
        if (!OwedRewardProxy::Pay(data_.owedKey, 1)) return false;
        ++grants_;
        RunCallBack();
        return true;
    }
    Grant(1);
    return true;
}

void RewardSession::Grant(int mult) {
    OwedRewardProxy::Grant(entries_, mult);
    ++grants_;
    RunCallBack();
}

void RewardSession::RunCallBack() {
    if (!data_.callBack || (data_.callBackOnce && callbackRuns_ > 0)) return;
    // Counted before the call, so a callBackOnce callback that leads back here does not run twice.
    ++callbackRuns_;
    data_.callBack();
}

RewardData RewardSession::HiddenReward(int dropId) {
    // Without the row nothing is granted, and TextLines later finds no line for it either.
    if (const DropCfg* row = CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, 1))
        CommonProxy::GetDropItemFromDropCfg(row, 1);
    RewardData d;
    d.rewardId = {dropId};
    d.rewardNum = {1};
    d.rewardDesc = "获得隐藏奖励";
    return d;
}
