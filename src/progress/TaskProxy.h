#pragma once
// The static model of every task, over the save record's TaskInfo (UserData::Task): the main chain
// (three chain records of the current chapter), today's daily draw, the achievement records and the
// activity tasks rebuilt daily. Ids route by range: below 10000 main, 10001-19999 daily,
// 20001-29999 achievement, else (20000, and 30000 up) activity.
//
// Counter types (AddTaskCount; value1 must match): 6 job (tv1 0 any), 7 gift (tv1 999 any role),
// 13 promote (tv1 0 any), 15 coin type, 19 random event, 20 job level (the count is not read),
// 22 item (signed), and 16, 17, 23, 24, 26 which always count. Every other type is a state check
// (CheckCompleted reads the model behind it). A met record becomes Complete and raises
// TaskStateChange [task id]; every change asks for a save.
//
// Claims (TaskProxyClaims.cpp): the reward is drawn once from the task's drop pool and the popup
// shows the row granted; a main claim advances its chain (or marks the last task claimed); chapter
// boxes open by the number of claimed main tasks and are claimed once; a character's achievement
// track pays each threshold once.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/CfgRows.h"
#include "core/save/records/ProgressRecords.h"
#include "progress/TaskSink.h"
#include "progress/TaskType.h"

class TaskProxy {
public:
    static constexpr int DayTaskStartID = 10000;
    static constexpr int DayTaskMaxID = 20000;
    static constexpr int LotteryTaskStartId = 30000;
    static constexpr int kDailyCountRow = 9;  // DisorderlyCfg row of the daily count

    static inline TaskSink sink = TaskSink::Defaults();

    // Start and day change.
    static void Init();
    static void DayReset();

    // Counting and checking.
    static void AddTaskCount(TaskType type, int value1, int value2);
    static void CheckCompleted(TaskType type);
    static bool CheckCompleted(TaskType type, TaskData& record);

    // Reading.
    static std::string GetDes(int taskId);
    static TaskData* GetTaskData(int taskId);
    static TaskData* GetMainTaskByChain(int chain);
    static int GetMainTaskChani(int taskId);
    static TaskData* GetDayTaskData(int taskId);
    static TaskData* GetAchievemontTaskData(int taskId);
    static TaskData* GetLotteryTaskData(int taskId);
    static const std::vector<TaskData>& MainList() { return info().MainList; }
    static const std::vector<TaskData>& DayList() { return info().DayList; }
    static const std::vector<TaskData>& LotteryList() { return info().LotteryList; }
    static int MainChapterID() { return info().MainChapterId; }
    static int GetMainFinishNum() { return info().MainFinishCount; }
    static int GetMainChapterFinishNum(int chapterId);
    static bool IsMCBoxReceived(int boxIndex);
    static bool IsMCBoxReceived(int chapterId, int boxIndex);
    static bool IsMainRedPoint();
    static bool IsDayRedPoint();

    // Building the lists.
    static void NextMainChapter(int chapterId);
    static void RefreshDayList();
    static void RefreshLotteryList();
    static void InitAchievementDataFromCfg(const std::vector<const TaskCfg*>& rows);
    static void MainPass();  // debug panel: every running main record becomes met

    // Claims, chapters, boxes, tutorial triggers and achievement tracks.
    static void GetTaskReward(int taskId);
    static bool NextMainChani(int chain);
    static void NextMainChapter();
    static bool HasNextMainChapter();
    static int MainTotalNum();
    static bool IsAllMainRewardGet();
    static bool IsAllBoxRewardGet();
    static bool CanGetMCBox(int boxIndex);  // reached and not yet claimed
    static void GetMCBoxReward(int boxIndex);
    static bool IsRedPoint();
    static bool CheckGuide501Start();
    static bool CheckGuide601Start();
    static bool CheckGuide701Start();
    static bool CheckGuide721Start();
    static int GetTheNumberOfRoleAchievementsComplete(int role);
    static int GetTheNumberOfRoleAchievementsMax(int role);
    static void CheckAchievementsReward(int role);
    static bool CheckHaveCompleteAchievementTask(int roleId);
    static bool CheckAllRoleHaveCompleteAchievementTask();

    // The pool row a reward shows: (tastDrop, 1), the item shown (value1[0], 100 + attribute for
    // an attribute reward) and its amount.
    struct ShownReward {
        int itemId = 0;
        int num = 0;
    };
    static std::optional<ShownReward> GetShownReward(int dropId);
    // The text-mode payload that lists the entries of one drop row exactly as granted.
    static RewardData DisplayOf(const DropCfg& row);

    static int ChainCount(const ThreadTaskCfg& row);
    static const std::vector<int>& ChainList(const ThreadTaskCfg& row, int chain);

    static void Reset();

private:
    static TaskInfo& info();
    static void RebuildMainIndex();
    static void RebuildIndex(std::vector<TaskData>& list, std::unordered_map<int, size_t>& index);
    static bool Takes(const TaskCfg& cfg, TaskType type, int value1);
    static bool Met(const TaskCfg& cfg, const TaskData& record);
    static void OfferCount(std::vector<TaskData>& list, TaskType type, int value1, int value2);
    static int CheckList(std::vector<TaskData>& list, TaskType type);
    static void StartGuideSequences();
    static std::vector<int>* PaidList(int role);
    static void CheckNew(TaskData& record);  // a record just made: checked now, or after the Inits
    static void CheckStartRecords();

    static inline std::unordered_map<int, size_t> mainIndex_;  // chain -> position in MainList
    static inline std::unordered_map<int, size_t> dayIndex_;
    static inline std::unordered_map<int, size_t> achievementIndex_;
    static inline std::unordered_map<int, size_t> lotteryIndex_;
    static inline std::vector<int> dayCandidates_;
    static inline int dayCount_ = 0;
    static inline bool atStart_ = false;
    static inline std::vector<int> startChecks_;  // ids of the records made by Init
};
