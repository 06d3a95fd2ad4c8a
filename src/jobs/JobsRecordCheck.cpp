/*
 * Gives SaveCheck the allowed ranges for the saved job, idle-income, secretary and promote
 * records. Register adds one step named "jobs" that passes the parts of UserData to the helpers
 * here. Upper limits come from the record itself or from the config tables, and a limit based on a
 * table is left out when the table offers nothing to base it on.
 */
#include "jobs/JobsRecordCheck.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/save/SaveCheck.h"
#include "core/save/UserData.h"

namespace {

// Hires stack (each adds the hire's time), but never to more than a day of back-to-back hires.
constexpr float kMostHiresStacked = 48;

// The run's own UseTime limits TimeLeft, but just while a job is running and its node is present.
// Otherwise there is no length to compare with and the lower bound alone applies. A negative
// UseTime counts as 0, so the range never has its end below its start.
void CheckRun(WorkingData& w, SaveCheck& c) {
    float length = w.WorkNodeData ? std::max(0.f, w.WorkNodeData->UseTime) : 0.f;
    if (w.IsWorking && w.WorkNodeData) c.Within("workingData.TimeLeft", w.TimeLeft, 0.f, length);
    c.AtLeast("workingData.TimeLeft", w.TimeLeft, 0.f);
    c.AtLeast("workingData.TakeReward", w.TakeReward, 0.f);
    c.Stamp("workingData.LastSaveTime", w.LastSaveTime, "");
    // The two pairs of key and value lists line up.
    auto pair = [&c](const char* key, std::vector<int>& keys, std::vector<int>& values) {
        // Each list is limited by the other's size, so either may be the longer one. With 5 keys
        // and 3 values the first call passes and the second holds the keys to 3.
        c.AtMost(key, values, keys.size());
        c.AtMost(key, keys, values.size());
        c.Each(key, values, [&](int& v, const std::string& k) { c.AtLeast(k, v, 0); });
    };
    pair("workingData.WorkLevelExpValue", w.workLevelExpIndex, w.WorkLevelExpValue);
    pair("workingData.WorkCountValue", w.WorkCountIndex, w.WorkCountValue);
}

void CheckIdle(std::vector<WorkHangUpData>& list, SaveCheck& c) {
    // The merge step is empty, so a duplicate workID adds none of its reward or time to the record
    // that is kept.
    c.UniqueIds("workHangUpData", list, [](const WorkHangUpData& h) { return h.workID; },
                [](WorkHangUpData&, const WorkHangUpData&) {});
    c.Each("workHangUpData", list, [&](WorkHangUpData& h, const std::string& key) {
        // Each maximum is checked before it serves as the upper limit of the value that follows;
        // keep that order.
        c.AtLeast(key + ".maxReward", h.maxReward, 0);
        c.Within(key + ".reward", h.reward, 0, h.maxReward);
        c.AtLeast(key + ".maxTime", h.maxTime, 0.f);
        c.Within(key + ".timing", h.timing, 0.f, h.maxTime);
        c.Stamp(key + ".lastGetRewardTime", h.lastGetRewardTime, "");
        c.Stamp(key + ".lastRefreshTime", h.lastRefreshTime, "");
    });
}

void CheckSecretary(SecretaryData& s, SaveCheck& c) {
    float hire = 0;
    for (const SecretaryCfg* row : CfgManager::GetCfgList<SecretaryCfg>()) hire = std::max(hire, static_cast<float>(row->Time));
    c.AtLeast("secretaryData.timeLeft", s.timeLeft, 0.f);
    // With a longest Time of 1800 the limit is 1800 * 48 = 86400 seconds. If no row has a positive
    // Time, hire stays 0 and the limit is skipped, because a range of 0 to 0 would rule out any
    // remaining hire.
    if (hire > 0) c.Within("secretaryData.timeLeft", s.timeLeft, 0.f, hire * kMostHiresStacked);
    c.AtLeast("secretaryData.ADCount", s.ADCount, 0);
    c.AtLeast("secretaryData.takeHangupReward", s.takeHangupReward, 0);
    c.AtLeast("secretaryData.workingMultiplyNum", s.workingMultiplyNum, 0);
    c.Stamp("secretaryData.lastUpdateTime", s.lastUpdateTime, "");
}

void CheckPromote(UpgradeInfo& p, SaveCheck& c) {
    int longest = 0;
    for (const PromoteCfg* row : CfgManager::GetCfgList<PromoteCfg>()) longest = std::max(longest, row->Time);
    if (!CfgManager::GetCfgList<PromoteCfg>().empty()) c.Within("upgradeInfo.maxTime", p.maxTime, 0, longest);
    // maxTime goes unchecked when the promote table is empty, so it may still be negative here;
    // the inner max keeps the range valid.
    c.Within("upgradeInfo.upgradingRemainTime", p.upgradingRemainTime, 0, std::max(0, p.maxTime));
    c.AtLeast("upgradeInfo.upgradeSpeedUpRemainTime", p.upgradeSpeedUpRemainTime, 0);
    c.Stamp("upgradeInfo.startUpdateTime", p.startUpdateTime, 0.0);
    c.Stamp("upgradeInfo.lastCountTime", p.lastCountTime, 0.0);
}

}  // namespace

void JobsRecordCheck::Register() {
    SaveCheck::Add("jobs", [](UserData& u, SaveCheck& c) {
        CheckRun(u.workingData, c);
        CheckIdle(u.workHangUpData, c);
        CheckSecretary(u.secretaryData, c);
        CheckPromote(u.upgradeInfo, c);
        c.AtLeast("workLevel", u.workLevel, 0);
    });
}
