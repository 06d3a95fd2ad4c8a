/*
 * Runs the secretary's hire over the saved SecretaryData: hiring sets or extends timeLeft, and
 * UpdateSecretary takes clock time off it until StopSecretary ends the hire. Skills take effect
 * while the hire is open and their limit passes. UpdateSecretaryData turns passed seconds into
 * events, and the models that make the cuts answer them. The counters gather the results, and the
 * talk methods report them. The countdown depends on lastUpdateTime, so Resume must renew that
 * stamp before time is counted again.
 */
#include "jobs/SecretaryProxy.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "jobs/JobClock.h"
#include "jobs/JobsHooks.h"
#include "jobs/WorkingDataProxy.h"
#include "state/CommonProxy.h"
#include "state/IntConvert.h"
#include "state/StateSink.h"

namespace {

int Whole(float v) {
    return IntConvert::Trunc(v);
}

}  // namespace

SecretaryData& SecretaryProxy::Data() {
    return PlayerPrefsManager::userData.secretaryData;
}

const SecretaryCfg* SecretaryProxy::Row(SecretaryType type) {
    return CfgManager::GetCfg<SecretaryCfg>(static_cast<int>(type));
}

// ---- skills ----

bool SecretaryProxy::CheckUnlock(SecretaryType type) {
    const SecretaryCfg* row = Row(type);
    return row && CommonProxy::CheckLimit(row->LimitId);
}

bool SecretaryProxy::CheckUnlockAndTakeEffect(SecretaryType type) {
    return Data().isOpen && CheckUnlock(type);
}

// ---- hire ----

void SecretaryProxy::Hire() {
    if (Data().isOpen) {
        AddSecretaryTime(GetEffectiveTime());
    } else {
        OpenSecretary();
    }
}

void SecretaryProxy::HireWithVideo(std::function<void()> done) {
    // A video that was not watched changes nothing and does not call done. After a watched one the
    // hire is made first, so done already sees the new state.
    StateSink::instance().RequestVideo(kHireVideo, kHireVideoScene, [done = std::move(done)](bool watched) {
        if (!watched) return;
        Hire();
        if (done) done();
    });
}

// The stamp is not set here. The hire is counted from the last UpdateSecretary, which keeps the
// stamp current even while nobody is hired.
void SecretaryProxy::OpenSecretary() {
    SecretaryData& d = Data();
    d.isOpen = true;
    d.timeLeft = GetEffectiveTime();
    d.isFirstGame = false;
    d.workingSubTime = 0;
    d.upgradeSubTime = 0;
    d.takeHangupReward = 0;
    d.workingMultiplyNum = 0;
    d.getHangupRewardTimeLeft = static_cast<float>(GetHangupRewardInterval());
    d.workSpeedUpTimeLeft = GetWorkSpeedupInterval();
    d.upgradeSpeedUpTimeLeft = GetUpgradeSpeedupInterval();
    d.curUpgradeSubTime = 0;
    d.curWorkingSubTime = 0;
    PlayerPrefsManager::Save();
}

void SecretaryProxy::AddSecretaryTime(float seconds) {
    // Written this way the test also turns away NaN, which would otherwise spoil timeLeft for
    // good. A missing table row gives 0 seconds and ends here without a save.
    if (!(seconds > 0)) return;
    Data().timeLeft += seconds;
    PlayerPrefsManager::Save();
}

float SecretaryProxy::GetEffectiveTime() {
    const SecretaryCfg* row = Row(SecretaryType::AutomaticWorkPlacingRewards);
    return row ? static_cast<float>(std::max(0, row->Time)) : 0.f;
}

// ---- countdown ----

float SecretaryProxy::UpdateSecretary() {
    SecretaryData& d = Data();
    float used = 0;
    if (std::optional<double> e = JobClock::Elapsed(d.lastUpdateTime)) {
        float old = d.timeLeft > 0 ? d.timeLeft : 0.f;
        float elapsed = static_cast<float>(*e);
        d.timeLeft = old - elapsed;
        if (d.timeLeft <= 0) {
            d.timeLeft = 0;
            StopSecretary();
        }
        used = std::min(old, elapsed);
    }
    // This also runs with no hire open. Without it, the first update after a new hire would take
    // off the whole time since the previous one.
    JobClock::Restamp(d.lastUpdateTime);
    return used;
}

void SecretaryProxy::StopSecretary() {
    SecretaryData& d = Data();
    // UpdateSecretary calls this on each update while timeLeft is 0, so this return keeps the end
    // line and the save to once per hire.
    if (!d.isOpen) return;
    d.isOpen = false;
    d.timeLeft = 0;
    PlayerPrefsManager::Save();
    Post(kEndLine);
}

void SecretaryProxy::Resume() {
    // Assigned directly because Restamp would keep a stamp that is ahead of the clock. The update
    // that follows then finds about 0 seconds elapsed.
    Data().lastUpdateTime = JobClock::Now();
    float used = UpdateSecretary();
    // The idle line is allowed when less than one whole second of hire was used. If more was used
    // and the hire ended, StopSecretary has already posted the same line.
    CheckOpenShowTalk(Whole(used) <= 0);
}

// Unlike Restamp this may move the stamp back. After a clock correction backwards, a stamp left in
// the future would stop the countdown until the clock passed it. An empty stamp stays empty for
// UpdateSecretary to set.
void SecretaryProxy::RenewStamp() {
    if (!Data().lastUpdateTime.empty()) Data().lastUpdateTime = JobClock::Now();
}

// ---- pulses ----

void SecretaryProxy::UpdateSecretaryData(float seconds) {
    SecretaryData& d = Data();
    if (CheckUnlockAndTakeEffect(SecretaryType::AutomaticWorkSpeedUp)) {
        // The timer restarts at the full interval and the overshoot is dropped, so one call gives
        // at most one pulse per skill. With an interval of 1 and a step of 2.5, it falls to -1.5,
        // pulses once and returns to 1. While the skill is locked or nobody is hired, the timer
        // holds its value.
        d.workSpeedUpTimeLeft -= seconds;
        if (d.workSpeedUpTimeLeft <= 0) {
            d.workSpeedUpTimeLeft = GetWorkSpeedupInterval();
            ListenerManager::Trigger(GEventType::SecretaryWorkSpeedUp);
        }
    }
    if (CheckUnlockAndTakeEffect(SecretaryType::AutomaticBoostAcceleration)) {
        d.upgradeSpeedUpTimeLeft -= seconds;
        if (d.upgradeSpeedUpTimeLeft <= 0) {
            d.upgradeSpeedUpTimeLeft = GetUpgradeSpeedupInterval();
            ListenerManager::Trigger(GEventType::SecretaryUpgradeSpeedUp);
        }
    }
}

// ---- table values ----

namespace {

int Condition1(SecretaryType type) {
    const SecretaryCfg* row = CfgManager::GetCfg<SecretaryCfg>(static_cast<int>(type));
    return row ? row->Condition1 : 0;
}

}  // namespace

int SecretaryProxy::GetHangupRewardInterval() {
    return Condition1(SecretaryType::AutomaticWorkPlacingRewards);
}
int SecretaryProxy::GetWorkSpeedupSubTime() {
    return Condition1(SecretaryType::AutomaticWorkSpeedUp);
}
int SecretaryProxy::GetUpgradeSpeedupSubTime() {
    return Condition1(SecretaryType::AutomaticBoostAcceleration);
}
int SecretaryProxy::GetIncomePercent() {
    return Condition1(SecretaryType::IncreaseWorkingIncome);
}

int SecretaryProxy::GetLimitId(SecretaryType type) {
    const SecretaryCfg* row = Row(type);
    return row ? row->LimitId : 0;
}

// Takes a plain int because CfgManager calls it through the source set in JobsFeature. A missing
// skill row, a missing limit row and an empty value list all give 0.
int SecretaryProxy::GetLimitCount(int type) {
    if (type == 0) return 0;
    const SecretaryCfg* row = CfgManager::GetCfg<SecretaryCfg>(type);
    const LimitCfg* limit = row ? CfgManager::GetCfg<LimitCfg>(row->LimitId, false) : nullptr;
    return limit && !limit->limitValue1.empty() ? limit->limitValue1[0] : 0;
}

std::string SecretaryProxy::GetLimitString(SecretaryType type) {
    return CfgManager::GetLanguageByLimitId(GetLimitId(type));
}

std::string SecretaryProxy::GetTileName(SecretaryType type) {
    const SecretaryCfg* row = Row(type);
    return row ? CfgManager::GetLanguage(row->Title) : "";
}

std::string SecretaryProxy::GetInfo(SecretaryType type) {
    const SecretaryCfg* row = Row(type);
    if (!row) return "";
    // Integer division drops the rest, so 1830 seconds show as 30 minutes. The hire time comes
    // from the first skill's row whatever type is described.
    std::string minutes = std::to_string(Whole(GetEffectiveTime()) / 60);
    std::vector<std::string> args = {minutes};
    // The order of arguments is a contract with the language text: the pay skill's text takes the
    // percentage first and the minutes second, the others take just the minutes.
    if (type == SecretaryType::IncreaseWorkingIncome) args = {std::to_string(row->Condition1), minutes};
    return TextFormat::Format(CfgManager::GetLanguage(row->Des), args);
}

std::string SecretaryProxy::GetTalk(SecretaryType type) {
    const SecretaryCfg* row = Row(type);
    return row ? CfgManager::GetLanguage(row->Dialogue) : "";
}

std::string SecretaryProxy::GetLockInfo(SecretaryType type) {
    const SecretaryCfg* row = Row(type);
    return row ? CfgManager::GetLanguage(row->LockDes) : "";
}

// ---- counters ----

void SecretaryProxy::AddWokingSubTime(float seconds) {
    // Two sums grow together: ResetLastWorkingSecretaryData clears the first alone, while
    // OpenSecretary clears both. ShowWorkTalk reports the first.
    Data().curWorkingSubTime += seconds;
    Data().workingSubTime += seconds;
    PlayerPrefsManager::Save();
}

void SecretaryProxy::AddUpgradeSubTime(float seconds) {
    Data().upgradeSubTime += seconds;
    Data().curUpgradeSubTime += seconds;
    PlayerPrefsManager::Save();
}

void SecretaryProxy::ResetLastWorkingSecretaryData() {
    Data().curWorkingSubTime = 0;
    PlayerPrefsManager::Save();
}

void SecretaryProxy::ResetLastUpgradeSecretaryData() {
    Data().curUpgradeSubTime = 0;
    PlayerPrefsManager::Save();
}

void SecretaryProxy::AddWorkingSecretaryMultiply(int amount) {
    // The sum is made in long long so that it cannot overflow int before it is clamped.
    Data().workingMultiplyNum = IntConvert::Clamp(static_cast<long long>(Data().workingMultiplyNum) + amount);
    PlayerPrefsManager::Save();
}

void SecretaryProxy::AddHangupReward(int amount) {
    Data().takeHangupReward = IntConvert::Clamp(static_cast<long long>(Data().takeHangupReward) + amount);
    PlayerPrefsManager::Save();
}

// ---- talk ----

void SecretaryProxy::Post(const std::string& line) {
    ListenerManager::Trigger(GEventType::SecretaryTalk, {line});
}

// The first-game line takes precedence, and OpenSecretary ends that state. These lines go straight
// to the chat box and are dropped when there is none, while Post sends an event.
void SecretaryProxy::CheckOpenShowTalk(bool showIdelInfo) {
    const SecretaryData& d = Data();
    if (d.isFirstGame) {
        JobsHooks::AppendTalkLine(kWaitingLine);
    } else if (d.isOpen) {
        JobsHooks::AppendTalkLine(kWorkingLine);
    } else if (showIdelInfo) {
        JobsHooks::AppendTalkLine(kEndLine);
    }
}

void SecretaryProxy::ShowWorkTalk() {
    WorkingData& w = WorkingDataProxy::Data();
    if (!CheckUnlockAndTakeEffect(SecretaryType::AutomaticWorkSpeedUp)) return;
    // The line waits until the job's time is up and is given once, until passSecretaryTalk is
    // cleared. The null test must stay ahead of the RewardList access below.
    if (w.passSecretaryTalk || w.TimeLeft > 0 || !w.WorkNodeData) return;
    w.passSecretaryTalk = true;
    bool income = CheckUnlockAndTakeEffect(SecretaryType::IncreaseWorkingIncome);
    // With the pay skill at work its text is used, with both the seconds saved and the extra pay.
    // Otherwise the speed-up text is used and the extra is 0.
    SecretaryType row = income ? SecretaryType::IncreaseWorkingIncome : SecretaryType::AutomaticWorkSpeedUp;
    int pay = WorkingDataProxy::GetMoneyReward(w.WorkNodeData->RewardList);
    int extra = income ? WorkingDataProxy::SecretaryShare(static_cast<float>(pay)) : 0;
    Post(TextFormat::Format(GetTalk(row), {std::to_string(Whole(Data().curWorkingSubTime)), std::to_string(extra)}));
}

void SecretaryProxy::ShowUpgradeTalk() {
    if (!CheckUnlockAndTakeEffect(SecretaryType::AutomaticBoostAcceleration)) return;
    // Asked last because a yes uses up the end line. Before the skill check, it would be lost when
    // the skill is not in effect.
    if (!JobsHooks::TakePromoteEndTalk()) return;
    Post(TextFormat::Format(GetTalk(SecretaryType::AutomaticBoostAcceleration),
                            {std::to_string(Whole(Data().curUpgradeSubTime))}));
}
