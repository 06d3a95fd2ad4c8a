/*
 * Runs the task lists held in the save record: draws or restores them, counts events into them,
 * marks met records and builds their texts. Init fills the lists and indexes first; afterwards
 * AddTaskCount raises counters and calls CheckCompleted, which asks Met about running records,
 * stores Complete, saves and raises the event. State-based types have no counter and depend on a
 * CheckCompleted call for their type. The index maps live only in memory and hold positions, so a
 * rebuilt list needs its index rebuilt before lookups find the new records.
 */
#include "progress/TaskProxy.h"

#include <algorithm>
#include <climits>

#include "config/CfgManager.h"
#include "config/DisorderlyType.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/util/MathHelper.h"
#include "engine/core/Log.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/ContentFormat.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"

namespace {

constexpr int kActivityRow = 1;  // ActivityCfg row whose open limit gates the activity tasks
constexpr int kAnyRole = 999;
const char* kTaskToast = "任务达成，请前往住宅领取奖励!";

bool IsAchievementId(int id) {
    return id > TaskProxy::DayTaskMaxID && id < TaskProxy::LotteryTaskStartId;
}

// Config rows spell the field either name or Name; the requires test picks the one that compiles
// for T. A missing row gives an empty string, so a task text still builds.
template <class T>
std::string NameOf(int id) {
    const T* row = CfgManager::GetCfg<T>(id, false);
    if (!row) return "";
    if constexpr (requires { row->name; })
        return CfgManager::GetLanguage(row->name);
    else
        return CfgManager::GetLanguage(row->Name);
}

std::string TypeName(int type) {
    return type >= 1 && type <= 26 ? "Task" + std::to_string(type) : std::to_string(type);
}

// A missing row counts as closed, so activity counters that depend on it stay still.
bool ActivityOpen() {
    const ActivityCfg* row = CfgManager::GetCfg<ActivityCfg>(kActivityRow, false);
    return row && CommonProxy::CheckLimit(row->OpenLimit);
}

std::string Str(int v) {
    return std::to_string(v);
}

}  // namespace

TaskInfo& TaskProxy::info() {
    return PlayerPrefsManager::userData.Task;
}

void TaskProxy::Init() {
    TaskInfo& t = info();
    // Records made now are checked once every model's Init has run: the checks read the attribute
    // sheet, the house and the inventory, some of which start after this model.
    atStart_ = true;
    // Candidates are collected by id alone; their open limits are tested at each draw, so a limit
    // that opens during play counts from the next draw.
    dayCandidates_.clear();
    std::vector<const TaskCfg*> achievementRows;
    for (const TaskCfg* row : CfgManager::GetCfgList<TaskCfg>()) {
        if (row->Id > DayTaskStartID && row->Id < DayTaskMaxID) dayCandidates_.push_back(row->Id);
        if (IsAchievementId(row->Id)) achievementRows.push_back(row);
    }
    dayCount_ = CfgManager::GetDisorderlyValue(DisorderlyType::DailyTask, 0).value_or(0);
    // The count is cast to size_t in RefreshDayList, where -1 would become a huge limit and let
    // every eligible task through; zero draws none.
    if (dayCount_ < 0) {
        engine::Log::Error("DisorderlyCfg " + Str(kDailyCountRow) + ": daily task count " + Str(dayCount_) +
                           " is negative; no daily tasks are drawn");
        dayCount_ = 0;
    }

    // Saved records are kept and only indexed. With no records, the saved chapter restarts if its
    // row still exists; otherwise chapter 1 begins.
    if (t.MainChapterId != 0 && !t.MainList.empty())
        RebuildMainIndex();
    else if (t.MainChapterId != 0 && CfgManager::GetCfg<ThreadTaskCfg>(t.MainChapterId, false))
        NextMainChapter(t.MainChapterId);  // a chapter without records starts again, not chapter 1
    else
        NextMainChapter(1);

    if (!t.DayList.empty())
        RebuildIndex(t.DayList, dayIndex_);
    else
        RefreshDayList();

    // Achievements added to the content since the record was made get their records now.
    InitAchievementDataFromCfg(achievementRows);

    if (!t.LotteryList.empty())
        RebuildIndex(t.LotteryList, lotteryIndex_);
    else
        RefreshLotteryList();
    // Must come before the queued check runs, or CheckNew would only queue the same ids again.
    atStart_ = false;
    if (!startChecks_.empty()) ScheduleHelper::ScheduleOnce({&startChecks_, "CheckAtStart"}, &TaskProxy::CheckStartRecords, 0);
}

// Uses the type from the record's own row, so only this record is tested. The result is dropped,
// which means a new task that is already met raises its state event but no toast.
void TaskProxy::CheckNew(TaskData& record) {
    if (atStart_) {
        // The id is queued instead of a reference, since rebuilding the list before the check
        // would leave a reference dangling.
        startChecks_.push_back(record.Id);
        return;
    }
    if (const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(record.Id, false))
        CheckCompleted(static_cast<TaskType>(cfg->taskType), record);
}

void TaskProxy::CheckStartRecords() {
    // The queue is emptied before checking, so each start batch is handled once. An id whose
    // record has since been replaced matches nothing and is skipped.
    std::vector<int> ids = std::move(startChecks_);
    startChecks_.clear();
    for (std::vector<TaskData>* list : {&info().MainList, &info().DayList})
        for (TaskData& r : *list)
            if (std::find(ids.begin(), ids.end(), r.Id) != ids.end()) CheckNew(r);
}

// Both lists are replaced before the event, so listeners read the new day's records. Progress on
// the old daily and activity records is lost here, including met ones still unclaimed.
void TaskProxy::DayReset() {
    RefreshDayList();
    RefreshLotteryList();
    ListenerManager::Trigger(GEventType::TaskDayRefresh);
}

void TaskProxy::RebuildIndex(std::vector<TaskData>& list, std::unordered_map<int, size_t>& index) {
    index.clear();
    for (size_t i = 0; i < list.size(); ++i) index[list[i].Id] = i;
}

void TaskProxy::RebuildMainIndex() {
    mainIndex_.clear();
    const auto& list = info().MainList;
    for (size_t i = 0; i < list.size(); ++i) mainIndex_[list[i].ChainId] = i;
}

// An unknown chapter returns before anything is touched, so the current chapter and its records
// stay as they were.
void TaskProxy::NextMainChapter(int chapterId) {
    const ThreadTaskCfg* row = CfgManager::GetCfg<ThreadTaskCfg>(chapterId, false);
    if (!row) return;
    TaskInfo& t = info();
    t.MainFinishCount = 0;
    t.MainChapterId = chapterId;
    t.MainList.clear();
    t.BoxReceived.clear();
    for (int chain = 1; chain <= 3; ++chain) {
        const std::vector<int>& ids = ChainList(*row, chain);
        // An empty chain gets no record, so positions in MainList need not follow chain numbers:
        // with chain 2 empty, chain 3 sits at position 1. That is why lookups go through
        // mainIndex_.
        if (ids.empty()) {
            engine::Log::Error("ThreadTaskCfg " + Str(chapterId) + " has no task in chain " + Str(chain));
            continue;
        }
        t.MainList.push_back({chain, ids.front(), 0, static_cast<int>(TaskState::Executing)});
    }
    PlayerPrefsManager::Save();
    // The index comes before the checks because a check can raise TaskStateChange, and a listener
    // may look the record up by chain.
    RebuildMainIndex();
    for (TaskData& r : t.MainList) CheckNew(r);
}

void TaskProxy::RefreshDayList() {
    TaskInfo& t = info();
    t.DayList.clear();
    std::vector<int> eligible;
    for (int id : dayCandidates_) {
        const TaskCfg* row = CfgManager::GetCfg<TaskCfg>(id, false);
        // An OpenLimit of 0 means the task has no condition.
        if (row && (row->OpenLimit == 0 || CommonProxy::CheckLimit(row->OpenLimit))) eligible.push_back(id);
    }
    eligible = MathHelper::RandomList(eligible);
    // Cuts the list down to the day's draw: with dayCount_ 5, a list of 12 ids loses its last 7,
    // while a list of 3 is kept whole.
    if (eligible.size() > static_cast<size_t>(dayCount_)) eligible.resize(dayCount_);
    for (int id : eligible) t.DayList.push_back({0, id, 0, static_cast<int>(TaskState::Executing)});
    PlayerPrefsManager::Save();
    RebuildIndex(t.DayList, dayIndex_);
    for (TaskData& r : t.DayList) CheckNew(r);
}

// Rebuilds the records whether or not the activity is open; the gate sits in AddTaskCount. Unlike
// daily records, these are not checked on creation, so a state-based one waits for the next
// CheckCompleted of its type.
void TaskProxy::RefreshLotteryList() {
    TaskInfo& t = info();
    t.LotteryList.clear();
    for (const TaskCfg* row : CfgManager::GetCfgList<TaskCfg>())
        if (row->Id > LotteryTaskStartId) t.LotteryList.push_back({0, row->Id, 0, static_cast<int>(TaskState::Executing)});
    PlayerPrefsManager::Save();
    RebuildIndex(t.LotteryList, lotteryIndex_);
}

void TaskProxy::InitAchievementDataFromCfg(const std::vector<const TaskCfg*>& rows) {
    TaskInfo& t = info();
    // Indexing the saved records first lets the loop skip ids that already have one, so existing
    // progress is kept and only new rows are appended.
    RebuildIndex(t.AchievementList, achievementIndex_);
    bool added = false;
    for (const TaskCfg* row : rows) {
        if (!IsAchievementId(row->Id) || achievementIndex_.count(row->Id)) continue;
        t.AchievementList.push_back({0, row->Id, 0, static_cast<int>(TaskState::Executing)});
        added = true;
    }
    if (!added) return;
    RebuildIndex(t.AchievementList, achievementIndex_);
    PlayerPrefsManager::Save();
}

// ---- counting and checking ----

bool TaskProxy::Takes(const TaskCfg& cfg, TaskType type, int value1) {
    // Decides whether an event's value1 fits the row. Zero is a wildcard only for types 6 and 13,
    // and 999 only for type 7; in the exact-match group a typeValue1 of 0 takes only events whose
    // value1 is 0. State-based types end in the default, which logs and refuses the count.
    switch (type) {
        case TaskType::Task6:
        case TaskType::Task13:
            return cfg.typeValue1 == 0 || cfg.typeValue1 == value1;
        case TaskType::Task7:
            return cfg.typeValue1 == kAnyRole || cfg.typeValue1 == value1;
        case TaskType::Task15:
        case TaskType::Task19:
        case TaskType::Task20:
        case TaskType::Task22:
            return cfg.typeValue1 == value1;
        case TaskType::Task16: case TaskType::Task17: case TaskType::Task23: case TaskType::Task24:
        case TaskType::Task26:
            return true;
        default:
            engine::Log::Error("AddTaskCount unsupported taskType = " + TypeName(static_cast<int>(type)) +
                               ", value1 = " + Str(value1));
            return false;
    }
}

void TaskProxy::OfferCount(std::vector<TaskData>& list, TaskType type, int value1, int value2) {
    // Goes by position and rereads the size each round, because the events raised below may lead
    // listeners to change the list. The record reference is not used after the first event.
    for (size_t i = 0; i < list.size(); ++i) {
        TaskData& r = list[i];
        if (&list == &info().AchievementList && !IsAchievementId(r.Id)) continue;
        const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(r.Id, false);
        // Only running records count, so a met record keeps its number: a negative type 22 change
        // arriving later cannot take it back below the target.
        if (!cfg || cfg->taskType != static_cast<int>(type) || r.State != static_cast<int>(TaskState::Executing))
            continue;
        if (!Takes(*cfg, type, value1)) continue;
        // The sum is made in 64 bits and then clamped: 2147483640 plus 10 stays at 2147483647
        // instead of overflowing.
        long long sum = static_cast<long long>(r.Count) + value2;
        r.Count = static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
        PlayerPrefsManager::Save();
        ListenerManager::Trigger(GEventType::TaskCountChange, {r.Id});
        // Checks this type in all four lists, not just the one being counted.
        CheckCompleted(type);
    }
}

void TaskProxy::AddTaskCount(TaskType type, int value1, int value2) {
    TaskInfo& t = info();
    OfferCount(t.MainList, type, value1, value2);
    OfferCount(t.DayList, type, value1, value2);
    OfferCount(t.AchievementList, type, value1, value2);
    // Types 23 and 24 count for activity tasks even while the activity is closed; other types need
    // it open.
    if (type == TaskType::Task23 || type == TaskType::Task24 || ActivityOpen())
        OfferCount(t.LotteryList, type, value1, value2);
}

// Returns how many records became met in this call, not how many are met in total.
int TaskProxy::CheckList(std::vector<TaskData>& list, TaskType type) {
    int done = 0;
    for (TaskData& r : list) {
        if (&list == &info().AchievementList && !IsAchievementId(r.Id)) continue;
        if (CheckCompleted(type, r)) ++done;
    }
    return done;
}

void TaskProxy::CheckCompleted(TaskType type) {
    TaskInfo& t = info();
    // Only main tasks show the toast, and once per call even when two chains are met together.
    if (CheckList(t.MainList, type) > 0) sink.taskToast(kTaskToast);
    CheckList(t.DayList, type);
    CheckList(t.AchievementList, type);
    CheckList(t.LotteryList, type);
}

// Moves one record from running to met and returns true only on that change, so repeated calls
// raise no second event. State is stored before the event so that listeners already read it as
// Complete.
bool TaskProxy::CheckCompleted(TaskType type, TaskData& record) {
    const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(record.Id, false);
    if (!cfg || cfg->taskType != static_cast<int>(type) || record.State != static_cast<int>(TaskState::Executing))
        return false;
    int t = static_cast<int>(type);
    if (t < 1 || t > 26) {
        engine::Log::Error("CheckCompleted unsupported taskType = " + TypeName(t));
        return false;
    }
    if (!Met(*cfg, record)) return false;
    record.State = static_cast<int>(TaskState::Complete);
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::TaskStateChange, {record.Id});
    return true;
}

// Compares current game state or the record's count with the row's target. The target is usually
// typeValue2, but the counters without a value1 filter, such as 16 and 26, keep it in typeValue1.
// A missing sink callback reads as locked, or as level 0 for type 12.
bool TaskProxy::Met(const TaskCfg& cfg, const TaskData& r) {
    const int v1 = cfg.typeValue1, v2 = cfg.typeValue2;
    switch (static_cast<TaskType>(cfg.taskType)) {
        case TaskType::Task1: return RoleProxy::GetAtt(static_cast<AttType>(v1)) >= v2;
        // Floor progress is scaled by 100 to meet a percent target: 0.5 becomes 50 and meets a
        // typeValue2 of 50.
        case TaskType::Task2: return HouseProxy::GetFloorProgress(v1) * 100.0f >= static_cast<float>(v2);
        case TaskType::Task3: return StateHooks::PartLevel(v1) >= v2;
        case TaskType::Task4: return StateHooks::RoomOpen(v1);
        case TaskType::Task5: return StateHooks::FloorOpen(v1);
        case TaskType::Task8:
        case TaskType::Task9: return ItemProxy::GetItemNum(v1) > 0;
        case TaskType::Task10: return sink.photoWallUnlock && sink.photoWallUnlock(v1);
        case TaskType::Task11: return sink.collectionUnlock && sink.collectionUnlock(v1);
        case TaskType::Task12: return (sink.gameMaxLevel ? sink.gameMaxLevel(v1) : 0) >= v2;
        case TaskType::Task14: return HouseProxy::GetRoomPartsUnlockNum(v1) >= v2;
        case TaskType::Task16: case TaskType::Task17: case TaskType::Task23: case TaskType::Task24:
        case TaskType::Task26: return r.Count >= v1;
        case TaskType::Task18: return GetMainChapterFinishNum(v1) >= v2;
        // The extra test demands at least one event even when typeValue2 is 0.
        case TaskType::Task19: return r.Count > 0 && r.Count >= v2;
        case TaskType::Task20: return StateHooks::WorkLevel(v1) >= v2;
        // Box numbers in the config start at 1 and stored indexes at 0, so typeValue2 1 asks about
        // box 0.
        case TaskType::Task21: return IsMCBoxReceived(v1, v2 - 1);
        case TaskType::Task25: return PlayerPrefsManager::userData.carID >= v1;
        default: return r.Count >= v2;  // 6, 7, 13, 15, 22
    }
}

// ---- reading ----

std::string TaskProxy::GetDes(int taskId) {
    const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(taskId, false);
    if (!cfg) return "";
    const int v1 = cfg->typeValue1, v2 = cfg->typeValue2;
    // Type 23 is looked up in the activity list whatever its id. A task with no record shows a
    // count of 0, so its text can still be built.
    const TaskData* rec = static_cast<TaskType>(cfg->taskType) == TaskType::Task23 ? GetLotteryTaskData(taskId)
                                                                                   : GetTaskData(taskId);
    const std::string count = Str(rec ? rec->Count : 0);
    auto yes = [](bool b) { return Str(b ? 1 : 0); };
    std::vector<std::string> args;
    // The arguments fill the text's placeholders in order, so their order must match the language
    // string. Progress comes from the same sources Met reads; keep the two switches in step, or
    // the text will disagree with the check.
    switch (static_cast<TaskType>(cfg->taskType)) {
        case TaskType::Task1:
            args = {CfgManager::GetRoleAttLanguage(v1), Str(RoleProxy::GetAtt(static_cast<AttType>(v1))), Str(v2)};
            break;
        case TaskType::Task2:
            // The cast cuts decimals: progress of 0.999 shows as 99, so the text does not reach
            // 100 early.
            args = {NameOf<BuildFloorCfg>(v1), Str(static_cast<int>(HouseProxy::GetFloorProgress(v1) * 100.0f)), Str(v2)};
            break;
        case TaskType::Task3: args = {NameOf<BuildPartsCfg>(v1), Str(StateHooks::PartLevel(v1)), Str(v2)}; break;
        case TaskType::Task4: args = {NameOf<BuildRoomCfg>(v1), yes(StateHooks::RoomOpen(v1))}; break;
        case TaskType::Task5: args = {NameOf<BuildFloorCfg>(v1), yes(StateHooks::FloorOpen(v1))}; break;
        case TaskType::Task6: args = {v1 == 0 ? "" : NameOf<WorkCfg>(v1), count, Str(v2)}; break;
        case TaskType::Task7: args = {NameOf<RoleCfg>(v1), count, Str(v2)}; break;
        case TaskType::Task8:
        case TaskType::Task9: args = {NameOf<ItemCfg>(v1), yes(ItemProxy::GetItemNum(v1) > 0)}; break;
        case TaskType::Task10: args = {NameOf<PhotoWallCfg>(v1), yes(sink.photoWallUnlock && sink.photoWallUnlock(v1))}; break;
        case TaskType::Task11:
            args = {NameOf<CollectionHouseCfg>(v1), yes(sink.collectionUnlock && sink.collectionUnlock(v1))};
            break;
        case TaskType::Task12: {
            int best = sink.gameMaxLevel ? sink.gameMaxLevel(v1) : 0;
            // A best level of 0 shows a plain 0 instead of being turned into a grade.
            args = {NameOf<GameCfg>(v1), best > 0 ? CfgManager::GetGameGrade(best) : "0", CfgManager::GetGameGrade(v2)};
            break;
        }
        case TaskType::Task13: args = {v1 == 0 ? "" : NameOf<PromoteCfg>(v1), count, Str(v2)}; break;
        case TaskType::Task14: args = {NameOf<BuildRoomCfg>(v1), Str(HouseProxy::GetRoomPartsUnlockNum(v1)), Str(v2)}; break;
        case TaskType::Task15: args = {NameOf<ItemCfg>(v1), count, Str(v2)}; break;
        case TaskType::Task16: case TaskType::Task17: case TaskType::Task23: case TaskType::Task26:
            args = {count, Str(v1)};
            break;
        case TaskType::Task18: {
            const ThreadTaskCfg* ch = CfgManager::GetCfg<ThreadTaskCfg>(v1, false);
            args = {ch ? CfgManager::GetLanguage(ch->ThreadName) : "", Str(GetMainChapterFinishNum(v1)), Str(v2)};
            break;
        }
        case TaskType::Task19: args = {NameOf<RandomEventsCfg>(v1), count, Str(v2)}; break;
        case TaskType::Task20: args = {NameOf<WorkCfg>(v1), Str(StateHooks::WorkLevel(v1)), Str(v2)}; break;
        case TaskType::Task21: {
            const ThreadTaskCfg* ch = CfgManager::GetCfg<ThreadTaskCfg>(v1, false);
            args = {ch ? CfgManager::GetLanguage(ch->ThreadName) : "", Str(v2)};
            break;
        }
        case TaskType::Task22: args = {NameOf<ItemCfg>(v1), count, Str(v2)}; break;
        case TaskType::Task24: args = {"1", Str(v1)}; break;
        case TaskType::Task25: args = {Str(std::max(0, PlayerPrefsManager::userData.carID)), Str(v1)}; break;
        default:
            engine::Log::Error("GetDes unsupported taskType = " + TypeName(cfg->taskType));
            return "";
    }
    return ContentFormat::Format(CfgManager::GetLanguage(cfg->mainTaskDes), args);
}

// Picks the list by id range and returns null when no record exists. A main id is found only while
// it is its chain's current task. The pointer leads into a saved vector, so do not keep it across
// a rebuild or an append.
TaskData* TaskProxy::GetTaskData(int taskId) {
    if (taskId < DayTaskStartID) {
        int chain = GetMainTaskChani(taskId);
        return chain ? GetMainTaskByChain(chain) : nullptr;
    }
    if (taskId < DayTaskMaxID) return GetDayTaskData(taskId);
    if (IsAchievementId(taskId)) return GetAchievemontTaskData(taskId);
    return GetLotteryTaskData(taskId);
}

TaskData* TaskProxy::GetMainTaskByChain(int chain) {
    auto it = mainIndex_.find(chain);
    auto& list = info().MainList;
    return it != mainIndex_.end() && it->second < list.size() ? &list[it->second] : nullptr;
}

// Returns 0 when no chain currently holds the task; chains are numbered from 1.
int TaskProxy::GetMainTaskChani(int taskId) {
    for (const TaskData& r : info().MainList)
        if (r.Id == taskId) return r.ChainId;
    return 0;
}

namespace {
// Rechecks the bound and the id, so an index left behind by a changed list gives null instead of
// another task's record.
TaskData* Lookup(std::vector<TaskData>& list, const std::unordered_map<int, size_t>& index, int id) {
    auto it = index.find(id);
    return it != index.end() && it->second < list.size() && list[it->second].Id == id ? &list[it->second] : nullptr;
}
}  // namespace

TaskData* TaskProxy::GetDayTaskData(int taskId) {
    return Lookup(info().DayList, dayIndex_, taskId);
}
TaskData* TaskProxy::GetAchievemontTaskData(int taskId) {
    return Lookup(info().AchievementList, achievementIndex_, taskId);
}
TaskData* TaskProxy::GetLotteryTaskData(int taskId) {
    return Lookup(info().LotteryList, lotteryIndex_, taskId);
}

// Earlier chapters count as fully finished and later ones as 0. With chapter 3 current, chapter 2
// returns its total, say 5 + 4 + 6 = 15, and chapter 4 returns 0.
int TaskProxy::GetMainChapterFinishNum(int chapterId) {
    int cur = info().MainChapterId;
    if (chapterId == cur) return info().MainFinishCount;
    if (chapterId > cur) return 0;
    const ThreadTaskCfg* row = CfgManager::GetCfg<ThreadTaskCfg>(chapterId);
    return row ? ChainCount(*row) : 0;
}

bool TaskProxy::IsMCBoxReceived(int boxIndex) {
    const auto& got = info().BoxReceived;
    return std::find(got.begin(), got.end(), boxIndex) != got.end();
}

// Boxes of earlier chapters read as received whatever was claimed, because NextMainChapter clears
// BoxReceived and it covers only the current chapter.
bool TaskProxy::IsMCBoxReceived(int chapterId, int boxIndex) {
    int cur = info().MainChapterId;
    if (chapterId < cur) return true;
    if (chapterId > cur) return false;
    return IsMCBoxReceived(boxIndex);
}

namespace {
bool AnyComplete(const std::vector<TaskData>& list) {
    for (const TaskData& r : list)
        if (r.State == static_cast<int>(TaskState::Complete)) return true;
    return false;
}
}  // namespace

bool TaskProxy::IsMainRedPoint() {
    return AnyComplete(info().MainList);
}
bool TaskProxy::IsDayRedPoint() {
    return AnyComplete(info().DayList);
}

// Skips Met and leaves Count as it is, so a forced task can be Complete while its text still shows
// partial progress. No toast appears, and one save covers the whole loop.
void TaskProxy::MainPass() {
    for (TaskData& r : info().MainList) {
        if (r.State != static_cast<int>(TaskState::Executing)) continue;
        r.State = static_cast<int>(TaskState::Complete);
        ListenerManager::Trigger(GEventType::TaskStateChange, {r.Id});
    }
    PlayerPrefsManager::Save();
}

int TaskProxy::ChainCount(const ThreadTaskCfg& row) {
    return static_cast<int>(row.Chain1TaskId.size() + row.Chain2TaskId.size() + row.Chain3TaskId.size());
}

const std::vector<int>& TaskProxy::ChainList(const ThreadTaskCfg& row, int chain) {
    // The static empty list gives callers a valid reference for a chain number outside 1 to 3.
    static const std::vector<int> none;
    switch (chain) {
        case 1: return row.Chain1TaskId;
        case 2: return row.Chain2TaskId;
        case 3: return row.Chain3TaskId;
        default: return none;
    }
}

// Clears only the in-memory state and restores the default sink; the saved lists stay. Lookups by
// index return null until Init or a list rebuild fills the maps again.
void TaskProxy::Reset() {
    sink = TaskSink::Defaults();
    mainIndex_.clear();
    dayIndex_.clear();
    achievementIndex_.clear();
    lotteryIndex_.clear();
    dayCandidates_.clear();
    dayCount_ = 0;
    atStart_ = false;
    startChecks_.clear();
}
