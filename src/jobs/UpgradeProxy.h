#pragma once
// The promote model: timed attribute training over UserData::upgradeInfo. It holds the course list
// (PromoteCfg in table order) and the unlock index, the running promote's countdown, the speed-up
// budget with its refill, the bonus percentage of the end reward and the display names of the
// attribute types. The course card starts a promote through BeginUpgrade and the promote tab ends it
// through RefreshEndUI; both go through the shared cost and reward paths.
//
// The countdown runs on the game tick and stops one tick after it reaches 0. Time the tick did not
// count (the game closed, in the background, a paused game) is caught up at each good clock read
// from the stamp of the last second counted, so no read ends a promote early and no second counts
// twice. A second start while a promote runs is refused. A given-up promote keeps its paid cost and
// its remaining seconds run down. Nothing spends the Accelerate attribute: speed-up presses are
// limited by neither it nor the budget.
//
// Events: ShowUpdatingView [std::vector<std::string>, std::string name] when a promote starts.

#include <string>
#include <vector>

#include "config/CfgRows.h"

class UpgradeProxy {
public:
    static constexpr int kGuideFreeStartStep = 44200;  // a press starts at once, without cost test
    static constexpr int kTaskPromoteFinished = 13;  // TaskType.Task13, counted per course id (TaskCountAdd)

    static void Init();
    static void InitUpgradeData();
    static void RefreshUnlockData();
    static void InitTime();     // after every good clock read
    static void RefreshTime();  // the game tick

    // The card press: the cost test (the get-more popup for the first short entry) and the low-mood
    // warning, then the payment and the start; under tutorial step 44200 the start at once.
    // Refused, with a toast, while a promote runs.
    static void BeginUpgrade(int id);
    static bool StartUpdating(int id, int time);  // false while a promote runs
    static void RedeceSpeedUpTime(int seconds);   // -1: one press (perSpeedUpConsume)
    static void SetSpeedUpTime();
    static void CleanUpgradeData();  // the tutorial's reset
    static void SetIsUpgrading(bool state);
    static void GiveUp();  // the tab's give-up: no refund, no reward
    // The end reward, once: opens the reward popup and settles the promote when one is waiting at 0.
    static bool RefreshEndUI();
    // The secretary's end line: true once per promote that waits at 0 (marks it announced).
    static bool TakeEndTalk();

    static bool IsUpgrading();
    static bool IsUpgradingOver();
    static int GetUpgradingRemainTime();
    static int GetMaxTime();
    static int GetUpgradingId();
    static int GetSpeedUpTime();
    static int GetMaxSpeedUpTime() { return maxSpeedUpTime_; }
    static int GetPerSpeedUpConsume() { return perSpeedUpConsume_; }
    static int GetPerUpgradTimeConsume() { return perUpgradTimeConsume_; }
    static int GetResumeSpeedUpTime() { return resumeSpeedUpTime_; }
    static int GetUnlockIndex() { return unlockIndex_; }
    static const std::vector<const PromoteCfg*>& GetAllData() { return allDataList_; }
    static bool IsUpgradeOver() { return isUpgradeOver_; }
    static void SetIsUpgradeOver(bool v) { isUpgradeOver_ = v; }
    static void SetNowPer(int per) { nowPer_ = per; }
    static int GetNowPer() { return nowPer_; }

    // The promote bonus band holding the current value of the bands' attribute, or none.
    static const AdditionCfg* GetAdditionPercentage();
    // Writes the band's bonus into nowPer; without a band nowPer keeps its value. Returns the band.
    static const AdditionCfg* RefreshNowPer();
    static std::string GetAttName(int attType);  // "" outside 1..19
    // The course's lock floor (limitValue1[0] of its limit row); 0 for an open course or no row.
    static int LockFloor(const PromoteCfg& cfg);
    // The amount of one reward entry: (nowPer / 100 + 1) x value2 in single precision, floored.
    static int EndAmount(int value2);

    static void Reset();

private:
    static bool CountDown();
    static void ConsumeAtt(const PromoteCfg& cfg, bool tested);

    static inline std::vector<const PromoteCfg*> allDataList_;
    static inline int perSpeedUpConsume_ = 0;
    static inline int perUpgradTimeConsume_ = 0;
    static inline int resumeSpeedUpTime_ = 0;
    static inline int maxSpeedUpTime_ = 0;
    static inline int startNum_ = 0;
    static inline bool isUpgradeOver_ = false;
    static inline int unlockIndex_ = -1;
    static inline int nowPer_ = 0;
};
