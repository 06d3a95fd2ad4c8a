/*
 * Adds a load-time check that goes over the task lists, chapter numbers and received boxes and
 * corrects them in place.
 */
#include "progress/ProgressRecordCheck.h"

#include "core/save/SaveCheck.h"
#include "core/save/UserData.h"

namespace {

constexpr int kRunning = 0;  // TaskState: 0 running, 1 met, 2 claimed
constexpr int kClaimed = 2;

// One record per task, its counter at least 0 and its state one of the three.
void CheckTasks(const std::string& key, std::vector<TaskData>& list, SaveCheck& c) {
    // For one Id with states 0 and 2 the record with 2 stays. A later state of 5 is beyond claimed
    // and cannot win, and on a tie the first record stays.
    c.UniqueIds(key, list, [](const TaskData& t) { return t.Id; }, [](TaskData& first, const TaskData& later) {
        if (later.State > first.State && later.State <= kClaimed) first = later;  // the furthest one holds
    });
    c.Each(key, list, [&](TaskData& t, const std::string& k) {
        c.AtLeast(k + ".Count", t.Count, 0);
        // Any state outside 0 to 2 falls back to running.
        c.Enum(k + ".State", t.State, kRunning, kClaimed, kRunning);
    });
}

}  // namespace

void ProgressRecordCheck::Register() {
    SaveCheck::Add("progress", [](UserData& u, SaveCheck& c) {
        TaskInfo& t = u.Task;
        CheckTasks("Task.MainList", t.MainList, c);
        CheckTasks("Task.DayList", t.DayList, c);
        CheckTasks("Task.AchievementList", t.AchievementList, c);
        CheckTasks("Task.LotteryList", t.LotteryList, c);
        c.AtLeast("Task.MainChapterId", t.MainChapterId, 0);
        c.AtLeast("Task.MainFinishCount", t.MainFinishCount, 0);
        // Equal ints have nothing to merge, so the first simply stays.
        c.UniqueIds("Task.BoxReceived", t.BoxReceived, [](int i) { return i; }, [](int&, int) {});
    });
}
