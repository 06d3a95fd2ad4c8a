#pragma once
// The one running job and every job's progress (UserData::workingData): a run starts from a job
// card, its time left falls each second, after an absence and by speed-ups, and it is settled when
// its pay is booked: proficiency and the finished-run count rise, task counters move and the
// card's mood and spirit costs are taken (also for a given-up run, which pays the share earned and
// gives no proficiency). A run at time 0 stays under way until the running-job window offers its pay.
//
// The pay of a run: T, the share earned so far (the full pay once finished), raised by the mood,
// ability and secretary bonuses: trunc(T + T x (mood + ability + secretary)), never below 0. The
// bonuses are whole percents of the tables and the sum is worked in those percents, so whole
// amounts come out exact. The secretary's share trunc(T x secretary) is what it counts as earned.
//
// Time away is counted once: every catch-up (the travel tick's start, a good clock read, the
// window opening) takes the seconds since the stamp and restamps; a run not under way is not
// caught up. A clock behind the stamp counts 0.

#include <functional>
#include <string>
#include <vector>

#include "core/save/records/JobRecords.h"

struct RewardData;

class WorkingDataProxy {
public:
    static WorkingData& Data();

    static bool isWorking();
    // Starts a run with a card (its costs checked by the caller); refused while a run is under way.
    static bool StartWorking(const WorkNodeData& workNodeData);
    // The travel tick: the seconds since the run's stamp come off (CatchUp), then the secretary's
    // work talk.
    static void UpdateTimeLeft();
    // Takes the seconds since `lastTime`, and `addTime` more, off a run under way; restamps.
    static void UpdateTimeDifference(const std::string& lastTime, float addTime);
    static void CatchUp();  // UpdateTimeDifference(LastSaveTime, 0)
    // Ends a run; a second call after it ended does nothing. `multiply` is not used.
    static void Settle(bool isComplete, float multiply = 1);
    static void StopWoking();  // ends a run without pay, costs or proficiency (tutorial)

    // Speed-ups: the seconds actually cut (never more than the time left).
    static float SpeedUp(float seconds);
    static float TapSpeedUp();        // DisorderlyCfg row 1 value 1; the secretary counts the cut
    static float SecretarySpeedUp();  // the secretary's pulse: row 2 Condition1, counted

    // Pay.
    static int GetMoneyReward(const std::vector<WorkDropCfgData>& reward);
    static int RunReward();  // GetMoneyReward of the running card; 0 when idle
    static float GetRewardDifferenceValue(int reward, float timeLeft, float needTakeTime);
    static float GetOnJumpRewardValue(int reward);
    static float GetJumpTimeInterval();
    static float RefreshTakeReward();  // TakeReward = the share earned at the time left; returns it
    static int GetBonusPercent();               // mood + ability + secretary, whole percent
    static int PayWithBonus(float takeReward);  // trunc(T + T x bonus), at least 0
    static int SecretaryShare(float takeReward);  // trunc(T x secretary), at least 0
    static int BonusOf(float amount);           // trunc(amount x bonus), signed: the "+n" of the texts
    // The finish at time 0 (the window open and on top): the full pay earned, the work random
    // event offered. Nothing without a run.
    static void Finish();
    // The pay of a finished (or given-up) run: the run is settled (Settle(isComplete)) and its pay
    // with the bonuses booked as owed (OwedRewardProxy::Claim) in one frame, so one save holds both;
    // the reward popup then pays it and calls back `after` (the window closes itself). A finished
    // run posts the secretary's end line; both count the secretary's share.
    static RewardData PayReward(std::function<void()> after);
    static void OfferPay(bool isComplete, std::function<void()> after);

    // What the running-job window shows: the time left ("hh:mm:ss" above an hour, else "mm:ss"
    // in total minutes) and the ring's fill, the share of the duration left (0 for a duration of 0).
    static std::string TimeLeftText();
    static float TimeLeftFill();

    // Levels and progress.
    static int GetWorkLevel(int id);
    static int GetLevelMax(int workID);
    static int GetWorkLevelExp(int id);
    static int GetLevelMaxExp(int workID, int level);
    static void AddWorkLevelExp(int id, int exp);
    static void AddWorkCount(int id, int count);
    static int GetWorkCount(int id);
    static bool IsWorkUnlock(int workID);

    // Income bonuses: whole percents from the tables (what the texts show), and as multipliers.
    static int GetMoodPercent();
    static int GetWorkAbilityPercent();
    static int GetSecretaryPercent();
    static float GetMoodMultiply();
    static float GetWorkAbilityMultiply();
    static float GetSecretaryMultiply();
    static int GetMoodNearRange();
    static int GetWorkAbilityNearRange();
    static bool GetNeedMoodPopWindow();

    static constexpr const char* kPayTitle = "工作收益";
    static constexpr const char* kPayDesc = "已完成工作:{0}";
    static constexpr const char* kPayTime = "工作时间：{0}";
    static constexpr int kPayDropId = 1;  // the pay is granted through drop row (1, 1)
};
