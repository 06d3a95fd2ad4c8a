#pragma once
// The secretary: hired for a fixed time (after a rewarded video), it works four skills, each
// unlocked for good by the number of videos watched: it collects idle income on a timer, cuts
// time off a running job and a running promote once a second, and raises job pay. It counts what
// it saved and earned and posts short talk lines. The model over UserData::secretaryData owns no
// timer: the travel tick drives its countdown and pulses.
//
// The hire time runs only while the travel tick runs: each tick start (and each good clock read)
// renews the stamp before the countdown, so time away is never taken off the hire. Every change a
// player makes (hire, counters) asks for a save.

#include <functional>
#include <string>

#include "jobs/JobTypes.h"

struct SecretaryCfg;
struct SecretaryData;

class SecretaryProxy {
public:
    static SecretaryData& Data();

    // Skill state: unlocked (its limit passes) and, for the effect, hired.
    static bool CheckUnlock(SecretaryType type);
    static bool CheckUnlockAndTakeEffect(SecretaryType type);

    // Hire: a first hire or one after the last ran out starts afresh (counters to 0); a hire
    // while hired adds the hire time and keeps every counter. Saves.
    static void Hire();
    // The hire bought with a rewarded video: hired once the video counts as watched.
    static void HireWithVideo(std::function<void()> done = nullptr);
    static void OpenSecretary();
    static void AddSecretaryTime(float seconds);
    static float GetEffectiveTime();  // row 1 Time

    // Countdown: the seconds since the stamp off the hire time; returns the hire seconds that
    // passed. The stamp becomes now.
    static float UpdateSecretary();
    static void StopSecretary();
    // The travel tick's start: the stamp renewed, the countdown, then the status line.
    static void Resume();
    // A good clock read: the stamp renewed, so a clock correction is not taken off the hire.
    static void RenewStamp();

    // Pulses of the skills 2 and 3: SecretaryWorkSpeedUp and SecretaryUpgradeSpeedUp.
    static void UpdateSecretaryData(float seconds);

    // Table values.
    static int GetHangupRewardInterval();   // row 1 Condition1
    static int GetWorkSpeedupSubTime();     // row 2 Condition1
    static int GetUpgradeSpeedupSubTime();  // row 3 Condition1
    static int GetIncomePercent();          // row 4 Condition1
    static float GetWorkSpeedupInterval() { return 1; }
    static float GetUpgradeSpeedupInterval() { return 1; }
    static int GetLimitId(SecretaryType type);
    static int GetLimitCount(int type);  // the videos that unlock a skill; 0 for type 0
    static std::string GetLimitString(SecretaryType type);
    static std::string GetTileName(SecretaryType type);
    static std::string GetInfo(SecretaryType type);  // the description with its numbers
    static std::string GetTalk(SecretaryType type);  // the unformatted talk line
    static std::string GetLockInfo(SecretaryType type);

    // Counters; each asks for a save.
    static void AddWokingSubTime(float seconds);
    static void AddUpgradeSubTime(float seconds);
    static void ResetLastWorkingSecretaryData();
    static void ResetLastUpgradeSecretaryData();
    static void AddWorkingSecretaryMultiply(int amount);
    static void AddHangupReward(int amount);

    // Talk lines.
    static void CheckOpenShowTalk(bool showIdelInfo);
    static void ShowWorkTalk();
    static void ShowUpgradeTalk();

    static constexpr const char* kHireVideo = "聘用管家";
    static constexpr const char* kHireVideoScene = "24";
    static constexpr const char* kWaitingLine = "等待工作安排";
    static constexpr const char* kWorkingLine = "努力工作中……";
    static constexpr const char* kEndLine = "工作圆满结束!等待新工作中……";

private:
    static const SecretaryCfg* Row(SecretaryType type);
    static void Post(const std::string& line);
};
