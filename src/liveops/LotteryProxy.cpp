/*
 * Holds the gacha's rules: what a draw costs, when a free one is ready and what it yields. Init
 * copies the type 1 rows of the Lottery table into static fields and caches the pools' drop rows,
 * so it has to run before the prices, picks and day reset mean anything. The free draws left and
 * the cooldown live in the save and are reached through Info(). GetLotteryReardList only picks
 * prizes and leaves granting to its caller, while DrawGift does both.
 */
#include "liveops/LotteryProxy.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "state/CommonProxy.h"
#include "state/ItemProxy.h"

namespace {

LotteryInfo& Info() {
    return PlayerPrefsManager::userData.lotteryInfo;
}

// Compares row addresses, not contents: a row shared by two pools is listed once, but two rows
// giving the same item both stay.
void AddOnce(std::vector<const DropCfg*>& list, const DropCfg* row) {
    if (std::find(list.begin(), list.end(), row) == list.end()) list.push_back(row);
}

// Adds nothing when the pool yields no row or the row lacks an item id or a count, so callers must
// cope with a list shorter than the number of picks.
void Pick(int dropId, std::vector<LotteryProxy::Prize>& out) {
    const DropCfg* row = CommonProxy::GetDropCfgFromPool(dropId);
    if (row && !row->value1.empty() && !row->value2.empty()) out.push_back({row->value1[0], row->value2[0]});
}

}  // namespace

void LotteryProxy::Init() {
    InitLotteryData();
}

void LotteryProxy::InitLotteryData() {
    for (const LotteryCfg* row : CfgManager::GetCfgList<LotteryCfg>()) {
        if (row->LotteryType != 1) continue;
        // Any LotteryTimes other than 1 fills the ten draw's fields; if several rows match a
        // branch, the last one wins.
        if (row->LotteryTimes == 1) {
            freeNum = row->FreeTimes;
            freeColdTime = row->FreeCd;
            onceGoldNum = GetConsumeById(row->Consume);
            lotteryOnceRewardId = row->Reward;
        } else {
            tenGoldNum = GetConsumeById(row->Consume);
            lotteryTenMustTimes = row->MustTimes;
            lotteryTenMustRewardId = row->MustReawrd;
            lotteryTenNormalReardId = row->Reward;
            lotteryTenFirstReardId = row->FirstReward;
        }
    }
    // A negative count marks a save that never received its free draws. Zero is left alone, or a
    // restart would hand back draws already used. This has to follow the loop that sets freeNum.
    if (Info().nowFreeNum < 0) Info().nowFreeNum = freeNum;
    tempNormalList.clear();
    tempTenNormalList.clear();
    tempTenMustList.clear();
    for (const DropCfg* row : CfgManager::GetCfgList<DropCfg>()) {
        // Separate tests, not a chain, because two pools may use the same drop id and each list
        // then needs the row.
        if (row->dropId == lotteryOnceRewardId) AddOnce(tempNormalList, row);
        if (row->dropId == lotteryTenNormalReardId) AddOnce(tempTenNormalList, row);
        if (row->dropId == lotteryTenMustRewardId) AddOnce(tempTenMustList, row);
    }
}

int LotteryProxy::GetConsumeById(int consumeId) {
    int price = 0;
    for (const ConsumeCfg* row : CfgManager::GetCfgList<ConsumeCfg>()) {
        if (row->consumeId == consumeId && !row->consumeNumber.empty()) price = row->consumeNumber[0];
    }
    return price;
}

bool LotteryProxy::IsLotteryUnlock() {
    auto rows = CfgManager::GetCfgList<LotteryCfg>();
    return !rows.empty() && CommonProxy::CheckLimit(rows.front()->OpenLimit);
}

bool LotteryProxy::IsLotteryRed() {
    return Info().nowFreeNum > 0 && isLotteryCold;
}

int LotteryProxy::GetNowFreeNum() {
    return Info().nowFreeNum;
}

int LotteryProxy::GetNowColdTime() {
    return Info().lotteryColdTime;
}

// The first tick of a run: the cooldown stored at the last run's end loses the time since it began.
void LotteryProxy::RefreshLotteryColdTime() {
    if (isColdTimeInit) return;
    isColdTimeInit = true;
    // Without a start there is no time away to subtract, and RefreshTime would just take one
    // second off.
    if (Info().lastFreeStartTime <= 0) return;
    RefreshTime();
}

// A running cooldown is its length less the time since it began (Countdown::Remaining), never more
// than the seconds stored: a clock behind the start (an early reading) holds it, and the time
// counted before a restart is not taken off again. A cooldown without a start counts down a second
// a tick.
void LotteryProxy::RefreshTime() {
    LotteryInfo& info = Info();
    if (info.lotteryColdTime > 0) {
        double left = info.lastFreeStartTime > 0 ? Countdown::Remaining(freeColdTime, info.lastFreeStartTime)
                                                 : info.lotteryColdTime - 1;
        // With a length of 300 and 250 stored, 120 seconds after the start gives 180; a reading of
        // 290 leaves 250. The cast drops any fraction, so less than a second left ends the
        // cooldown.
        info.lotteryColdTime = static_cast<int>(std::min<double>(left, info.lotteryColdTime));
    }
    // isLotteryCold is not saved and begins each run as true, so it is derived again here from the
    // stored seconds.
    if (info.lotteryColdTime <= 0) {
        info.lotteryColdTime = 0;
        isLotteryCold = true;
    } else {
        isLotteryCold = false;
    }
}

// Leaves a running cooldown alone, so the first restored draw may still have to wait for it.
void LotteryProxy::DayReset() {
    Info().nowFreeNum = freeNum;
    Info().isFirstLottery = true;
    PlayerPrefsManager::Save();
}

void LotteryProxy::RereshFreeCount() {
    LotteryInfo& info = Info();
    info.nowFreeNum -= 1;
    // The last free draw starts no cooldown, as nothing is left to wait for: from 3, the steps to
    // 2 and 1 start one, the step to 0 does not.
    if (info.nowFreeNum <= 0) {
        info.nowFreeNum = 0;
    } else {
        isLotteryCold = false;
        info.lotteryColdTime = freeColdTime;
        info.lastFreeStartTime = TimeHelper::netTimeStamp;
    }
    PlayerPrefsManager::Save();
}

std::vector<LotteryProxy::Prize> LotteryProxy::GetLotteryReardList(int mult) {
    std::vector<Prize> out;
    if (mult == 1) {
        Pick(lotteryOnceRewardId, out);
        return out;
    }
    // With lotteryTenMustTimes at 10 this makes nine normal picks before the guaranteed one; at 1
    // or less only the guaranteed pick remains.
    for (int i = 0; i < lotteryTenMustTimes - 1; ++i) Pick(lotteryTenNormalReardId, out);
    Pick(lotteryTenMustRewardId, out);
    return out;
}

std::vector<const DropCfg*> LotteryProxy::GetAllDropData() {
    std::vector<const DropCfg*> out;
    for (const auto* list : {&tempNormalList, &tempTenNormalList, &tempTenMustList})
        for (const DropCfg* row : *list) AddOnce(out, row);
    return out;
}

void LotteryProxy::Reset() {
    onceGoldNum = tenGoldNum = freeNum = freeColdTime = 0;
    lotteryOnceRewardId = lotteryTenMustTimes = lotteryTenMustRewardId = 0;
    lotteryTenNormalReardId = lotteryTenFirstReardId = 0;
    isLotteryCold = true;
    isColdTimeInit = false;
    tempNormalList.clear();
    tempTenNormalList.clear();
    tempTenMustList.clear();
}

std::vector<LotteryProxy::Prize> LotteryProxy::DrawGift() {
    int& gifts = PlayerPrefsManager::userData.LotteryGiveNum;
    if (gifts <= 0) return {};
    // Set to zero rather than reduced by one, so a counter above 1 still buys a single gift draw.
    gifts = 0;
    std::vector<Prize> prizes = GetLotteryReardList(1);
    for (const Prize& p : prizes) ItemProxy::AddItem(p.itemId, p.count);
    PlayerPrefsManager::Save();
    return prizes;
}
