/*
 * Keeps the count of today's online seconds and the list of claimed row ids, both in the saved
 * user data. Init must run first: it repairs the stored record and sets the cap and row count that
 * SecondUpdate and IsMainBtnAct compare against. SecondUpdate then moves the count, the queries
 * read it, and GetReward adds to the claim list and passes the reward on.
 */
#include "liveops/OnLineProxy.h"

#include <algorithm>
#include <limits>

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"

OnLineInfo& OnLineProxy::Info() {
    return PlayerPrefsManager::userData.onLine;
}

void OnLineProxy::Init() {
    std::vector<const TimeRewardCfg*> rows = CfgManager::GetCfgList<TimeRewardCfg>();
    _maxCount = static_cast<int>(rows.size());
    _maxSecond = 0;
    for (const TimeRewardCfg* row : rows) _maxSecond = std::max(_maxSecond, row->Time);
    OnLineInfo& info = Info();
    if (info.OnLineSecond < 0) {
        engine::Log::Error("OnLineProxy: stored OnLineSecond " + std::to_string(info.OnLineSecond) +
                           " is negative; today's count starts at 0");
        info.OnLineSecond = 0;
        PlayerPrefsManager::Save();
    }
    std::vector<int> kept;
    for (int id : info.ReceiveRecord) {
        bool known = CfgManager::GetCfg<TimeRewardCfg>(id, false) != nullptr;
        bool twice = std::find(kept.begin(), kept.end(), id) != kept.end();
        // With rows 1 and 2, a stored list 1, 2, 2, 9 becomes 1, 2. An unknown id is never kept,
        // so a repeat of it is logged as having no row, not as listed twice.
        if (known && !twice) {
            kept.push_back(id);
            continue;
        }
        engine::Log::Error("OnLineProxy: stored ReceiveRecord id " + std::to_string(id) +
                           (twice ? " is listed twice" : " has no TimeReward row") + "; dropped");
    }
    // Ids are only dropped, never added or reordered, so equal sizes mean an unchanged list and no
    // save is needed.
    if (kept.size() != info.ReceiveRecord.size()) {
        info.ReceiveRecord = std::move(kept);
        PlayerPrefsManager::Save();
    }
}

void OnLineProxy::SecondUpdate() {
    // The cap is 0 until Init has read the rows, so nothing is counted before that.
    if (Info().OnLineSecond >= _maxSecond) return;
    Info().OnLineSecond += 1;
    PlayerPrefsManager::Save();
}

void OnLineProxy::DayReset() {
    Info().OnLineSecond = 0;
    Info().ReceiveRecord.clear();
}

int OnLineProxy::OnLineSecond() {
    return Info().OnLineSecond;
}

bool OnLineProxy::IsReceived(int id) {
    const std::vector<int>& list = Info().ReceiveRecord;
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool OnLineProxy::GetReward(int id) {
    const TimeRewardCfg* row = CfgManager::GetCfg<TimeRewardCfg>(id, false);
    if (!row || IsReceived(id) || OnLineSecond() < row->Time) return false;
    // Recorded and saved before the reward is handed over, so a repeated call is refused by
    // IsReceived.
    Info().ReceiveRecord.push_back(id);
    PlayerPrefsManager::Save();
    RewardData d;
    d.isBusiness = true;
    d.rewardTitle = "在线奖励";
    d.rewardDesc = "恭喜获得";
    d.rewardId = {row->DropId};
    d.videoMultiple = kVideoMultiple;
    d.ad_type = "在线奖励";
    d.ad_scene_id = "22";
    OwedRewardProxy::Claim(d);
    return true;
}

bool OnLineProxy::IsMainBtnRedPoint() {
    for (const TimeRewardCfg* row : CfgManager::GetCfgList<TimeRewardCfg>())
        if (!IsReceived(row->Id) && row->Time <= OnLineSecond()) return true;
    return false;
}

bool OnLineProxy::IsMainBtnAct() {
    // Comparing sizes works because Init drops repeated and unknown ids and GetReward refuses
    // both. A repeat in the list would make the rewards look finished too early.
    return StateHooks::GuideIsEnd(kButtonGuideStep) && static_cast<int>(Info().ReceiveRecord.size()) < _maxCount;
}

void OnLineProxy::AddOnLineSecond(int n) {
    // Added in 64 bits so the sum can't overflow before the clamp. A negative n is allowed: 30
    // with -50 gives -20, stored as 0.
    long long sum = static_cast<long long>(Info().OnLineSecond) + n;
    Info().OnLineSecond = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    PlayerPrefsManager::Save();
}

void OnLineProxy::Reset() {
    _maxCount = _maxSecond = 0;
}
