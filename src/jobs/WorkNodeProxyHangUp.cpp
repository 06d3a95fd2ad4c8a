// WorkNodeProxy: the idle income of the jobs.
#include <algorithm>
#include <cmath>
#include <optional>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "jobs/JobClock.h"
#include "jobs/JobTypes.h"
#include "jobs/JobsHooks.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/WorkNodeProxy.h"
#include "jobs/WorkingDataProxy.h"
#include "state/CommonProxy.h"
#include "state/IntConvert.h"
#include "state/RewardData.h"
#include "state/StateSink.h"

namespace {

// The records live in the saved user data and are changed in place. Adding one may move the
// others, so do not hold a record pointer across StartHangUpDataCalculate.
std::vector<WorkHangUpData>& Records() {
    return PlayerPrefsManager::userData.workHangUpData;
}

// Turns NaN, infinity and negative values into 0, so that one bad saved number cannot spread
// through the sums in AccrueOne.
float Sane(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.f;
}

// SectionReward x (seconds div TimeInterval), saturating; 0 for an interval of 0 or less.
int Sections(const WorkLevelCfg& row, double seconds) {
    // The negated comparison also catches NaN. With 5 per section and an interval of 60, 150
    // seconds hold two whole sections and give 10.
    if (row.TimeInterval <= 0 || !(seconds > 0)) return 0;
    long long n = static_cast<long long>(IntConvert::Trunc(seconds)) / row.TimeInterval;
    return IntConvert::Clamp(static_cast<long long>(row.SectionReward) * n);
}

const WorkLevelCfg* CurrentRow(int workID) {
    return CfgManager::GetCfgByUniqueKey<WorkLevelCfg>(workID, WorkingDataProxy::GetWorkLevel(workID));
}

// Both stamps start at the present, so a new record earns nothing for the time before it existed.
// The cap comes from the job's current level; without a level row the record keeps its default
// cap.
WorkHangUpData NewRecord(const WorkCfg& cfg) {
    WorkHangUpData rec;
    rec.lastGetRewardTime = rec.lastRefreshTime = JobClock::Now();
    rec.limitID = cfg.LockLimit;
    rec.workID = cfg.Id;
    rec.isUnlock = CommonProxy::CheckLimit(cfg.LockLimit);
    if (const WorkLevelCfg* row = CurrentRow(cfg.Id)) {
        rec.maxTime = static_cast<float>(std::max(0, row->CumulativeTime));
        rec.maxReward = Sections(*row, row->CumulativeTime);
    }
    return rec;
}

}  // namespace

// The list is filled once; a job added to the catalogue later gets its record at the next start
// (without one it could never earn, nor pass the limits that ask whether it is unlocked).
void WorkNodeProxy::StartHangUpDataCalculate() {
    bool added = false;
    for (const WorkCfg* cfg : CfgManager::GetCfgList<WorkCfg>()) {
        // Existing records are left untouched, which makes repeated starts harmless to income
        // already accrued.
        if (GetHangUpData(cfg->Id)) continue;
        Records().push_back(NewRecord(*cfg));
        added = true;
    }
    if (added) PlayerPrefsManager::Save();
}

WorkHangUpData* WorkNodeProxy::GetHangUpData(int workID) {
    for (WorkHangUpData& rec : Records()) {
        if (rec.workID == workID) return &rec;
    }
    return nullptr;
}

void WorkNodeProxy::UpdateHangUpdata(float interval) {
    SecretaryData& sec = SecretaryProxy::Data();
    bool collect = false;
    // A saved countdown that is not finite is taken as 0, so it runs out on this tick. Left as
    // NaN, it would stay NaN after each subtraction and no collection would come due.
    float left = std::isfinite(sec.getHangupRewardTimeLeft) ? sec.getHangupRewardTimeLeft : 0.f;
    sec.getHangupRewardTimeLeft = left - interval;
    // The countdown keeps falling while the skill is not in effect, so the first collection comes
    // on the first tick after it takes effect. It is restarted even when a run then blocks the
    // collection; that income stays in the records for a later round.
    if (sec.getHangupRewardTimeLeft <= 0 &&
        SecretaryProxy::CheckUnlockAndTakeEffect(SecretaryType::AutomaticWorkPlacingRewards)) {
        sec.getHangupRewardTimeLeft = static_cast<float>(SecretaryProxy::GetHangupRewardInterval());
        collect = true;
    }
    auto& list = Records();
    // Counts down with an unsigned index: the test comes before the decrement, so an empty list is
    // skipped and the loop ends after 0.
    for (size_t i = list.size(); i-- > 0;) {
        WorkHangUpData& rec = list[i];
        if (!rec.isUnlock) {
            if (!CommonProxy::CheckLimit(rec.limitID)) continue;
            rec.isUnlock = true;
            // The record is stamped anew at the moment of unlocking; otherwise the time spent
            // locked would be paid as idle time.
            rec.lastGetRewardTime = rec.lastRefreshTime = JobClock::Now();
            rec.reward = 0;
            rec.timing = 0;
            PlayerPrefsManager::Save();
        }
        AccrueOne(rec);
    }
    // Collection comes after all records have ticked, so it includes what this tick has just
    // granted.
    if (collect) CheckGetHandupReward();
}

// One record's tick: the whole intervals since the last grant that fit under the cap are paid
// (unless the record is capped), then the accrued time moves on and the cap is applied.
void WorkNodeProxy::AccrueOne(WorkHangUpData& rec) {
    const WorkLevelCfg* row = CurrentRow(rec.workID);
    if (!row) return;
    rec.timing = Sane(rec.timing);
    rec.maxTime = Sane(rec.maxTime);
    std::optional<double> since = JobClock::Elapsed(rec.lastGetRewardTime);
    if (!since) rec.lastGetRewardTime = JobClock::Now();  // no stamp, or no time: start from now
    double e = since.value_or(0);
    // Limits the paid time to what is left under the cap. With a cap of 3600, 3500 accrued and 300
    // elapsed, only 100 count, which at an interval of 60 pays one section and not five.
    if (e + rec.timing > rec.maxTime) e = std::max(0.0, static_cast<double>(rec.maxTime) - rec.timing);
    // Below one whole interval the stamp is left alone, so short ticks add up until an interval is
    // complete. Restamping on every tick would keep the elapsed time near zero and nothing would
    // be paid.
    if (row->TimeInterval > 0 && e >= row->TimeInterval) {
        if (!rec.isStopGetReward) {
            rec.reward = IntConvert::Clamp(static_cast<long long>(rec.reward) + Sections(*row, e));
            rec.lastGetRewardTimeing = rec.timing;
        }
        JobClock::Restamp(rec.lastGetRewardTime);
    }
    double r = JobClock::Elapsed(rec.lastRefreshTime).value_or(0);
    // The cap is read again on each tick because a higher job level may bring a different one.
    rec.maxTime = static_cast<float>(std::max(0, row->CumulativeTime));
    rec.timing = std::min(rec.maxTime, rec.timing + static_cast<float>(IntConvert::Trunc(r)));
    JobClock::Restamp(rec.lastRefreshTime);
    // The exact comparison of floats works because std::min returns maxTime itself once the cap is
    // reached.
    if (rec.timing == rec.maxTime) {
        rec.isStopGetReward = true;
        // Sets the full maximum and does not rely on the sum of grants, which can fall short when
        // the cap is not a multiple of the interval.
        rec.reward = rec.maxReward;
        rec.lastGetRewardTimeing = rec.timing;
    } else {
        rec.isStopGetReward = false;
    }
    rec.maxReward = Sections(*row, rec.maxTime);
}

void WorkNodeProxy::CheckGetHandupReward() {
    long long sum = 0;
    bool working = WorkingDataProxy::isWorking();
    auto& list = Records();
    for (size_t i = list.size(); i-- > 0;) {
        WorkHangUpData& rec = list[i];
        // During a run each record is skipped, so the sum stays 0 and the method ends below with
        // no income lost.
        if (rec.reward <= 0 || working) continue;
        sum += rec.reward;
        rec.reward = 0;
        rec.timing = 0;
    }
    if (sum == 0) return;
    // The sum is kept in a long long, since several large rewards together may exceed an int.
    int amount = IntConvert::Clamp(sum);
    PlayerPrefsManager::AddMoney(amount);
    SecretaryProxy::AddHangupReward(amount);
    // On the work page the player sees the reward view; elsewhere the secretary announces the
    // amount in a line of talk.
    if (JobsHooks::WorkViewOnTop()) {
        ShowCollected(amount);
    } else {
        std::string line = TextFormat::Format(SecretaryProxy::GetTalk(SecretaryType::AutomaticWorkPlacingRewards),
                                              {std::to_string(amount)});
        ListenerManager::Trigger(GEventType::SecretaryTalk, {line});
    }
}

int WorkNodeProxy::GetHangUpReward(int workID) {
    WorkHangUpData* rec = GetHangUpData(workID);
    if (!rec || rec->reward <= 0) {
        StateSink::instance().ShowToast(kNothingToCollect);
        return 0;
    }
    // The amount is copied before the record is emptied, as it is still needed for the money and
    // the reward view. Clearing timing as well lets the job accrue towards its cap again.
    int amount = rec->reward;
    rec->reward = 0;
    rec->timing = 0;
    PlayerPrefsManager::AddMoney(amount);
    ShowCollected(amount);
    return amount;
}

void WorkNodeProxy::ShowCollected(int amount) {
    RewardData d;
    d.rewardId = {-100};
    d.rewardNum = {amount};
    d.rewardDesc = TextFormat::Format(kCollectDesc, {std::to_string(amount)});
    StateSink::instance().OpenView("CommonRewardView", {d});
}

// Moves only the accrued time to the cap. The reward follows on the next tick, when AccrueOne
// finds the record full; a job still locked has its time reset when it unlocks.
void WorkNodeProxy::SetMaxHangupReward() {
    auto& list = Records();
    for (size_t i = list.size(); i-- > 0;) list[i].timing = list[i].maxTime;
}

float WorkNodeProxy::HangUpFill(int workID) {
    const WorkHangUpData* rec = GetHangUpData(workID);
    if (!rec || rec->maxReward <= 0 || rec->reward <= 0) return 0;
    // Held at 1, because the reward can exceed the maximum for a while when the maximum has
    // dropped.
    return std::min(1.f, static_cast<float>(rec->reward) / static_cast<float>(rec->maxReward));
}
