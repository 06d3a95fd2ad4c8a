/*
 * Keeps the one running job in the save data, from start to payment, along with job levels, finish
 * counts and the income bonuses. StartWorking stores a copy of the card and a time stamp; CatchUp
 * and the speed-ups then bring TimeLeft down. Finish or RefreshTakeReward must put the earned
 * amount into TakeReward before OfferPay turns it into a reward, clears the run through Settle and
 * hands the reward over. Bonuses are whole percents looked up from the role's attributes at the
 * moment of asking, so pay follows the values at payment, not at the start.
 */
#include "jobs/WorkingDataProxy.h"

#include <algorithm>
#include <cmath>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "core/util/ListHelper.h"
#include "engine/core/Log.h"
#include "jobs/JobClock.h"
#include "jobs/JobTypes.h"
#include "jobs/JobsHooks.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/WorkNodeProxy.h"
#include "state/AttType.h"
#include "state/IntConvert.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "state/RoleProxy.h"
#include "state/StateSink.h"

namespace {

// A stored time as a count of seconds: NaN, infinite and negative values count as 0.
float Sane(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.f;
}

UserData& User() {
    return PlayerPrefsManager::userData;
}

// The first AdditionCfg band of `att` that holds `value` (bounds included), in table order.
const AdditionCfg* Band(AttType att, int value) {
    // Where bands overlap the earlier row wins. A value that no band holds gives null, which the
    // callers treat as no bonus.
    for (const AdditionCfg* row : CfgManager::GetCfgList<AdditionCfg>()) {
        if (row->AttType == static_cast<int>(att) && row->MinAtt <= value && value <= row->MaxAtt) return row;
    }
    return nullptr;
}

int BandPercent(AttType att) {
    const AdditionCfg* b = Band(att, RoleProxy::GetAtt(att));
    return b && !b->Percentage.empty() ? b->Percentage[0] : 0;
}

// trunc(amount x (percent / 100)), at least 0, in double so whole amounts and percents come out
// exact (50 x 120% is 60, never 59).
int PercentOfAmount(float amount, long long percent) {
    double v = static_cast<double>(amount) * static_cast<double>(percent) / 100.0;
    return v > 0 ? IntConvert::Trunc(v) : 0;
}

// Gives the edge of the current band that matters to the player. In a band from 0 to 40 at -20% it
// is 40, the value to get past; in one from 81 to 100 at +10% it is 81, the value to stay above.
int NearRange(AttType att) {
    const AdditionCfg* b = Band(att, RoleProxy::GetAtt(att));
    if (!b) return 0;
    int percent = b->Percentage.empty() ? 0 : b->Percentage[0];
    return percent <= 0 ? b->MaxAtt : b->MinAtt;
}

}  // namespace

WorkingData& WorkingDataProxy::Data() {
    return User().workingData;
}

bool WorkingDataProxy::isWorking() {
    // Both the flag and the card are required, so code that has passed this check may dereference
    // WorkNodeData.
    return Data().IsWorking && Data().WorkNodeData.has_value();
}

// ---- the run ----

bool WorkingDataProxy::StartWorking(const WorkNodeData& card) {
    // A second start would overwrite the card and its remaining time, so it is refused and the
    // current run is left as it was.
    if (isWorking()) {
        engine::Log::Warning("WorkingDataProxy: a job is under way, job " + std::to_string(card.Id) + " not started");
        return false;
    }
    SecretaryProxy::ResetLastWorkingSecretaryData();
    WorkingData& w = Data();
    w.WorkNodeData = card;
    w.TimeLeft = Sane(card.UseTime);
    w.IsWorking = true;
    w.TakeReward = 0;
    w.passSecretaryTalk = false;
    // The first CatchUp measures from this stamp, so time before the start is not charged to the
    // run.
    w.LastSaveTime = JobClock::Now();
    PlayerPrefsManager::Save();
    return true;
}

void WorkingDataProxy::UpdateTimeLeft() {
    if (!isWorking()) return;
    CatchUp();
    SecretaryProxy::ShowWorkTalk();
}

// Takes the seconds since lastTime, plus addTime, off the remaining time and stops at 0: 100 left,
// 30 elapsed and 5 added leave 65. CatchUp passes LastSaveTime itself by reference, so lastTime
// must not be read after the restamp.
void WorkingDataProxy::UpdateTimeDifference(const std::string& lastTime, float addTime) {
    if (!isWorking()) return;
    std::optional<double> e = JobClock::Elapsed(lastTime);
    // Without a measurable elapsed time neither TimeLeft nor the stamp changes.
    if (!e) return;
    WorkingData& w = Data();
    // The subtraction is done in double, so a long absence does not lose precision before the
    // result is cut to float.
    double left = static_cast<double>(Sane(w.TimeLeft)) - *e - Sane(addTime);
    w.TimeLeft = left > 0 ? static_cast<float>(left) : 0.f;
    // Moves the stamp on so that the next call does not take the same seconds again.
    JobClock::Restamp(w.LastSaveTime);
}

void WorkingDataProxy::CatchUp() {
    UpdateTimeDifference(Data().LastSaveTime, 0);
}

// Ends the run and books its effects. Experience and the finish count need a completed run, while
// the card's cost is taken either way. With no card it returns, so a second call charges nothing.
void WorkingDataProxy::Settle(bool isComplete, float /*multiply*/) {
    WorkingData& w = Data();
    if (!w.WorkNodeData) return;
    // The card is moved out and the run cleared before the calls below, because they raise events
    // whose handlers should already see no job running. Its id, experience and cost are still
    // needed afterwards.
    WorkNodeData card = std::move(*w.WorkNodeData);
    w.WorkNodeData.reset();
    w.IsWorking = false;
    w.TakeReward = 0;
    w.TimeLeft = 0;
    if (isComplete) {
        AddWorkLevelExp(card.Id, card.IncreaseProficiency);
        AddWorkCount(card.Id, 1);
    }
    WorkNodeProxy::SubtractConsume(card.ConsumeNode);
    PlayerPrefsManager::Save();
}

// Drops the run with no cost, experience, count or pay, unlike Settle.
void WorkingDataProxy::StopWoking() {
    WorkingData& w = Data();
    w.WorkNodeData.reset();
    w.IsWorking = false;
    w.TakeReward = 0;
    w.TimeLeft = 0;
    PlayerPrefsManager::Save();
}

// ---- speed-ups ----

float WorkingDataProxy::SpeedUp(float seconds) {
    // Written as a negated comparison so that NaN is turned away along with 0 and negative values.
    if (!isWorking() || !(seconds > 0)) return 0;
    WorkingData& w = Data();
    float left = Sane(w.TimeLeft);
    // Returns what was really cut: asking for 60 with 20 left gives 20. The time stamp is
    // untouched, so real time since the last CatchUp is still taken later. Reaching 0 does not end
    // the run.
    float cut = std::min(seconds, left);
    w.TimeLeft = left - cut;
    PlayerPrefsManager::Save();
    return cut;
}

float WorkingDataProxy::TapSpeedUp() {
    // A missing setting counts as 0, and SpeedUp then changes nothing.
    float t = static_cast<float>(CfgManager::GetDisorderlyValue(DisorderlyType::WorkAcceleration, 1).value_or(0));
    float cut = SpeedUp(t);
    if (cut > 0 && SecretaryProxy::CheckUnlockAndTakeEffect(SecretaryType::AutomaticWorkSpeedUp))
        SecretaryProxy::AddWokingSubTime(cut);
    return cut;
}

float WorkingDataProxy::SecretarySpeedUp() {
    float cut = SpeedUp(static_cast<float>(SecretaryProxy::GetWorkSpeedupSubTime()));
    // Records the seconds really cut, which can be fewer than the configured step near the end of
    // a run.
    if (cut > 0) SecretaryProxy::AddWokingSubTime(cut);
    return cut;
}

// ---- pay ----

int WorkingDataProxy::GetMoneyReward(const std::vector<WorkDropCfgData>& reward) {
    for (const WorkDropCfgData& row : reward) {
        // Types and values are paired by index, and the loop stops at the shorter list. The first
        // entry of type 1 decides; later ones are not added.
        for (size_t j = 0; j < row.dropType.size() && j < row.value2.size(); ++j) {
            if (row.dropType[j] == 1) return row.value2[j];
        }
    }
    return 0;
}

int WorkingDataProxy::RunReward() {
    return Data().WorkNodeData ? GetMoneyReward(Data().WorkNodeData->RewardList) : 0;
}

// Pay in proportion to the time done: a reward of 100 with 50 of 200 seconds left gives 75. A job
// without a duration pays in full, and remaining time above the duration counts as no progress, so
// the result is not negative.
float WorkingDataProxy::GetRewardDifferenceValue(int reward, float timeLeft, float needTakeTime) {
    float need = Sane(needTakeTime);
    if (need <= 0) return static_cast<float>(reward);
    float left = std::min(Sane(timeLeft), need);
    return (need - left) * static_cast<float>(reward) / need;
}

float WorkingDataProxy::GetOnJumpRewardValue(int reward) {
    int percent = Data().WorkNodeData ? Data().WorkNodeData->SkipWordReminder : 0;
    return static_cast<float>(reward) * static_cast<float>(percent) / 100.f;
}

float WorkingDataProxy::GetJumpTimeInterval() {
    const auto& card = Data().WorkNodeData;
    // SkipWordReminder is a percent of the duration here and of the reward above: 10 on a 600
    // second job gives 60 seconds.
    return card ? Sane(card->UseTime) * static_cast<float>(card->SkipWordReminder) / 100.f : 0.f;
}

float WorkingDataProxy::RefreshTakeReward() {
    WorkingData& w = Data();
    if (!w.WorkNodeData) return 0;
    // Uses TimeLeft as stored, so CatchUp has to run first for an up-to-date amount. The value is
    // before bonuses.
    w.TakeReward = GetRewardDifferenceValue(RunReward(), w.TimeLeft, w.WorkNodeData->UseTime);
    return w.TakeReward;
}

int WorkingDataProxy::GetBonusPercent() {
    // The three percents add up and do not compound: 20, -10 and 15 give 25. The sum is made in
    // long long so that it cannot overflow before the clamp.
    return IntConvert::Clamp(static_cast<long long>(GetMoodPercent()) + GetWorkAbilityPercent() + GetSecretaryPercent());
}

int WorkingDataProxy::PayWithBonus(float takeReward) {
    // 80 earned at a 25% bonus pays 100. A total bonus of -100% or lower pays 0.
    return PercentOfAmount(Sane(takeReward), 100LL + GetBonusPercent());
}

int WorkingDataProxy::SecretaryShare(float takeReward) {
    // The secretary's part of the same base, so 80 at 15% is 12. It is already inside PayWithBonus
    // and is not paid on top.
    return PercentOfAmount(Sane(takeReward), GetSecretaryPercent());
}

int WorkingDataProxy::BonusOf(float amount) {
    // Unlike the pay itself this may be negative: 80 at -25% gives -20.
    return IntConvert::Trunc(static_cast<double>(Sane(amount)) * GetBonusPercent() / 100.0);
}

void WorkingDataProxy::Finish() {
    WorkingData& w = Data();
    if (!isWorking() || Sane(w.TimeLeft) > 0) return;
    // Sets the full reward once the time is up. The run stays in place, because OfferPay still
    // needs its card.
    w.TakeReward = static_cast<float>(RunReward());
    JobsHooks::CheckRandomEvent(kScenesWork, kRandomEventWork, w.WorkNodeData->Id);
}

RewardData WorkingDataProxy::PayReward(std::function<void()> after) {
    RewardData d;
    const WorkingData& w = Data();
    // Without a run the caller gets a default RewardData.
    if (!w.WorkNodeData) return d;
    const WorkNodeData& card = *w.WorkNodeData;
    d.isBusiness = true;
    d.rewardTitle = kPayTitle;
    d.rewardDesc = TextFormat::Format(kPayDesc, {card.WorkName});
    // Time cut by speed-ups counts as worked, since it is measured from what is left: 600 with 200
    // left shows 400 seconds.
    int worked = IntConvert::Trunc(Sane(card.UseTime) - Sane(w.TimeLeft));
    d.rewardTime = TextFormat::Format(kPayTime, {TimeHelper::GetFormatTime(std::max(0, worked))});
    d.rewardId = {kPayDropId};
    d.rewardNum = {PayWithBonus(w.TakeReward)};
    // The caller's step runs before the event, so the page redraws with its changes in place.
    d.callBack = [after = std::move(after)] {
        if (after) after();
        ListenerManager::Trigger(GEventType::ReflashWorkView);
    };
    d.videoMultiple = card.VideoMultiple;
    d.ad_type = "打工奖励";
    d.ad_scene_id = "2";
    return d;
}

void WorkingDataProxy::OfferPay(bool isComplete, std::function<void()> after) {
    if (!Data().WorkNodeData) return;
    // The reward and the secretary's share are both worked out before Settle, which removes the
    // card and sets TakeReward to 0.
    RewardData d = PayReward(std::move(after));
    if (isComplete) SecretaryProxy::ShowWorkTalk();
    SecretaryProxy::AddWorkingSecretaryMultiply(SecretaryShare(Data().TakeReward));
    // The run ends and its pay is booked in the same frame, so one save holds both: a quit at any
    // frame after leaves the pay owed (paid at the next start) and no run to offer it again.
    Settle(isComplete);
    OwedRewardProxy::Claim(d);
}

std::string WorkingDataProxy::TimeLeftText() {
    float left = Sane(Data().TimeLeft);
    int whole = IntConvert::Trunc(left);
    // Exactly one hour still uses the minute format.
    return left > 3600 ? TimeHelper::GetFormatTime(whole) : TimeHelper::GetFormatTimeMinute(whole);
}

float WorkingDataProxy::TimeLeftFill() {
    const auto& card = Data().WorkNodeData;
    float use = card ? Sane(card->UseTime) : 0.f;
    // Remaining share of the duration, capped at 1; it is 0 with no run or no duration.
    return use > 0 ? std::min(1.f, Sane(Data().TimeLeft) / use) : 0.f;
}

// ---- levels ----

int WorkingDataProxy::GetWorkLevel(int id) {
    WorkingData& w = Data();
    // A first lookup is not read-only: it creates the job's entry with 0 experience, which also
    // raises RefreshWorkGrid. The two functions do not recurse without end, as AddWorkLevelExp
    // asks for a level only when the entry exists.
    if (std::find(w.workLevelExpIndex.begin(), w.workLevelExpIndex.end(), id) == w.workLevelExpIndex.end()) {
        AddWorkLevelExp(id, 0);
        return 1;
    }
    std::vector<const WorkLevelCfg*> rows;
    for (int lv = 1; lv <= GetLevelMax(id); ++lv) {
        if (const WorkLevelCfg* row = CfgManager::GetCfgByUniqueKey<WorkLevelCfg>(id, lv)) rows.push_back(row);
    }
    // A single row leaves no next level to reach.
    if (rows.size() < 2) return 1;
    int exp = GetWorkLevelExp(id);
    int level = 1;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // Proficiency is the total experience at which a level is left. With 100, 300 and 600 for
        // levels 1 to 3, 150 passes the first and stops at the second, giving level 2. The last
        // row's value is not tested, so 700 stays at 3.
        if (exp < rows[i]->Proficiency) return level;
        level = rows[i + 1]->WorkLevel;
    }
    return level;
}

int WorkingDataProxy::GetLevelMax(int workID) {
    const WorkCfg* row = CfgManager::GetCfg<WorkCfg>(workID);
    return row ? row->MaxLevel : 0;
}

int WorkingDataProxy::GetWorkLevelExp(int id) {
    return ListHelper::GetListValueLikeDictionary(Data().workLevelExpIndex, Data().WorkLevelExpValue, id);
}

int WorkingDataProxy::GetLevelMaxExp(int workID, int level) {
    const WorkLevelCfg* row = CfgManager::GetCfgByUniqueKey<WorkLevelCfg>(workID, level, false);
    if (!row) {
        engine::Log::Error("获取不到等级信息 : ID" + std::to_string(workID) + " -level " + std::to_string(level));
        return 0;
    }
    return row->Proficiency;
}

void WorkingDataProxy::AddWorkLevelExp(int id, int exp) {
    WorkingData& w = Data();
    bool known =
        std::find(w.workLevelExpIndex.begin(), w.workLevelExpIndex.end(), id) != w.workLevelExpIndex.end();
    if (!known) {
        ListHelper::SetListLikeDictionary(w.workLevelExpIndex, w.WorkLevelExpValue, id, std::max(0, exp));
    } else {
        // The old level must be read before the write, or the change could not be seen.
        int before = GetWorkLevel(id);
        // Added in long long, then held between 0 and the int range, so neither a large gain nor a
        // negative one wraps.
        long long value = static_cast<long long>(GetWorkLevelExp(id)) + exp;
        ListHelper::SetListLikeDictionary(w.workLevelExpIndex, w.WorkLevelExpValue, id,
                                          IntConvert::Clamp(std::max(0LL, value)));
        int level = GetWorkLevel(id);
        // Raised once per change of level, even when one gain crosses several.
        if (level != before) ListenerManager::Trigger(GEventType::TaskCountAdd, {kTaskWorkLevelChanged, id, 1});
        User().workLevel = level;
    }
    ListenerManager::Trigger(GEventType::RefreshWorkGrid);
}

void WorkingDataProxy::AddWorkCount(int id, int count) {
    WorkingData& w = Data();
    long long value = static_cast<long long>(GetWorkCount(id)) + count;
    ListHelper::SetListLikeDictionary(w.WorkCountIndex, w.WorkCountValue, id, IntConvert::Clamp(std::max(0LL, value)));
    ListenerManager::Trigger(GEventType::TaskCountAdd, {kTaskWorkFinished, id, 1});
    User().GuideWorkTimes += 1;
    PlayerPrefsManager::Save();
}

int WorkingDataProxy::GetWorkCount(int id) {
    return ListHelper::GetListValueLikeDictionary(Data().WorkCountIndex, Data().WorkCountValue, id);
}

bool WorkingDataProxy::IsWorkUnlock(int workID) {
    // A job without a record counts as locked.
    const WorkHangUpData* rec = WorkNodeProxy::GetHangUpData(workID);
    return rec && rec->isUnlock;
}

// ---- multipliers ----

int WorkingDataProxy::GetMoodPercent() {
    return BandPercent(AttType::Mood);
}

int WorkingDataProxy::GetWorkAbilityPercent() {
    return BandPercent(AttType::AttWork);
}

int WorkingDataProxy::GetSecretaryPercent() {
    // This check sits here so that total pay, the secretary's share and the tip all drop to 0
    // together when the effect is off.
    if (!SecretaryProxy::CheckUnlockAndTakeEffect(SecretaryType::IncreaseWorkingIncome)) return 0;
    return SecretaryProxy::GetIncomePercent();
}

float WorkingDataProxy::GetMoodMultiply() {
    // The multipliers are the added fraction, so 25% gives 0.25 and not 1.25. Pay is worked out
    // from the whole percents instead.
    return static_cast<float>(GetMoodPercent()) / 100.f;
}

float WorkingDataProxy::GetWorkAbilityMultiply() {
    return static_cast<float>(GetWorkAbilityPercent()) / 100.f;
}

float WorkingDataProxy::GetSecretaryMultiply() {
    return static_cast<float>(GetSecretaryPercent()) / 100.f;
}

int WorkingDataProxy::GetMoodNearRange() {
    return NearRange(AttType::Mood);
}

int WorkingDataProxy::GetWorkAbilityNearRange() {
    return NearRange(AttType::AttWork);
}

bool WorkingDataProxy::GetNeedMoodPopWindow() {
    // The current mood band decides through its Window column; mood outside the bands asks for no
    // window.
    const AdditionCfg* b = Band(AttType::Mood, RoleProxy::GetAtt(AttType::Mood));
    return b && b->Window == 1;
}
