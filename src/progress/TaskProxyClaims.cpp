// TaskProxy: claims, the main-chain advance, chapters and their boxes, the tutorial triggers the
// claims start and the characters' achievement tracks.

#include <algorithm>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "progress/TaskProxy.h"
#include "state/CommonProxy.h"
#include "state/EconomyTypes.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"

namespace {

// The tutorial step a claim may bring up. TaskView names the same step and shows it when the
// window's close animation ends.
constexpr int kGuide80100 = 80100;
constexpr float kGuide80100Delay = 0.8f;
// Added to the task id so that claim reports have their own range of numbers; a claim of task 12
// is reported as 100012.
constexpr int kReportOffset = 100000;

bool Is(const TaskData& r, TaskState s) {
    return r.State == static_cast<int>(s);
}

// Gives the row of the chapter stored in the save, or null when the configuration has no such id.
// The callers below test for null, each with its own answer for a missing chapter.
const ThreadTaskCfg* CurrentChapter() {
    return CfgManager::GetCfg<ThreadTaskCfg>(PlayerPrefsManager::userData.Task.MainChapterId, false);
}

// The tutorial's configuration while its window exists; none otherwise (every trigger is false).
std::optional<TaskGuideConfig> GuideConfig() {
    if (!StateHooks::GuideViewExists() || !TaskProxy::sink.guideConfig) return std::nullopt;
    return TaskProxy::sink.guideConfig();
}

}  // namespace

// Claims one finished task. A record in any state but Complete is left alone, so a task in
// progress or already claimed pays nothing. A main-chain claim moves the record on to the chain's
// next task; a daily claim, or the last task of a chain, marks the record as claimed instead.
void TaskProxy::GetTaskReward(int taskId) {
    // The chain is looked up first, because NextMainChani overwrites the record's Id and the old
    // task id then no longer stands in the main list.
    const int chain = GetMainTaskChani(taskId);
    TaskData* record = GetTaskData(taskId);
    const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(taskId, false);
    if (!record || !cfg || !Is(*record, TaskState::Complete)) return;

    sink.reportGuide(taskId + kReportOffset, "任务完成");
    // One draw from the pool, granted once; the popup lists that very row.
    const DropCfg* granted = CommonProxy::GetDropCfgFromPool(cfg->tastDrop);
    // A draw that yields no row does not stop the claim: the task still advances or closes, with
    // nothing granted and no popup.
    if (granted) CommonProxy::GetDropItemFromDropCfg(granted, 1);

    bool advanced = false;
    if (taskId < DayTaskStartID) {
        // Counted before the advance and also for the last task of a chain, so the finish count
        // reflects claims, not advances. CanGetMCBox compares this number with the box thresholds.
        ++info().MainFinishCount;
        advanced = NextMainChani(chain);
    }
    // After an advance the same record already holds the next task, so writing GetReward here
    // would mark that new task as claimed. An advance raises TaskMainChainRefresh instead of
    // TaskStateChange.
    if (!advanced) {
        record->State = static_cast<int>(TaskState::GetReward);
        ListenerManager::Trigger(GEventType::TaskStateChange, {taskId});
        if (sink.guide80100Start && sink.guide80100Start())
            ScheduleHelper::ScheduleOnce([] { StateHooks::GuideShow(kGuide80100); }, kGuide80100Delay);
    }
    // Saves after the grant and the state change, so the stored state has both the reward and the
    // claim.
    PlayerPrefsManager::Save();
    if (granted) sink.openReward(DisplayOf(*granted));
    CheckCompleted(TaskType::Task18);
    StartGuideSequences();
}

// Shows at most one sequence per call; when several triggers hold, the first in this order wins.
void TaskProxy::StartGuideSequences() {
    if (CheckGuide501Start())
        StateHooks::GuideShow(50100);
    else if (CheckGuide601Start())
        StateHooks::GuideShow(60100);
    else if (CheckGuide721Start())
        StateHooks::GuideShow(72100);
}

// Moves a chain's single record to the next id of the current chapter. With ids 11, 12, 13, a
// record at 12 becomes 13, while a record at 13 stays as it is and the result is false, which
// tells GetTaskReward to close the task.
bool TaskProxy::NextMainChani(int chain) {
    TaskData* record = GetMainTaskByChain(chain);
    const ThreadTaskCfg* row = CurrentChapter();
    if (!record || !row) return false;
    const std::vector<int>& ids = ChainList(*row, chain);
    if (ids.empty()) return false;
    auto it = std::find(ids.begin(), ids.end(), record->Id);
    int next;
    // An id that is not in the current chapter's list starts the chain from its first task.
    if (it == ids.end())
        next = ids.front();
    else if (it + 1 == ids.end())
        return false;
    else
        next = *(it + 1);
    // The record is reused in place. Progress must go back to zero with the id, or the count of
    // the finished task would carry over to the new one.
    record->Id = next;
    record->Count = 0;
    record->State = static_cast<int>(TaskState::Executing);
    PlayerPrefsManager::Save();
    // A task that checks a state may be met the moment it starts, so it is tested here, before
    // listeners redraw the chain.
    if (const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(next, false))
        CheckCompleted(static_cast<TaskType>(cfg->taskType), *record);
    ListenerManager::Trigger(GEventType::TaskMainChainRefresh, {chain});
    return true;
}

// Chapters follow one another by id, so a gap in the ids ends the story at the chapter before it.
bool TaskProxy::HasNextMainChapter() {
    return CfgManager::GetCfg<ThreadTaskCfg>(info().MainChapterId + 1, false) != nullptr;
}

// Tests only that a next chapter exists. Whether the chains and boxes of the current one are
// claimed is for the caller to check, as TaskView::OnNextChapterBtnClick does.
void TaskProxy::NextMainChapter() {
    if (!HasNextMainChapter()) return;
    NextMainChapter(info().MainChapterId + 1);
    ListenerManager::Trigger(GEventType::TaskMainChapterRefresh);
}

// The divisor of the chapter progress bar. It is 0 without a chapter row, so callers must test it
// before dividing.
int TaskProxy::MainTotalNum() {
    const ThreadTaskCfg* row = CurrentChapter();
    return row ? ChainCount(*row) : 0;
}

// The empty test matters: all_of is true for an empty list, which would report a chapter without
// records as finished.
bool TaskProxy::IsAllMainRewardGet() {
    const auto& list = info().MainList;
    return !list.empty() && std::all_of(list.begin(), list.end(), [](const TaskData& r) {
        return Is(r, TaskState::GetReward);
    });
}

// A missing chapter row, or one without thresholds, counts as having no box left to claim.
bool TaskProxy::IsAllBoxRewardGet() {
    const ThreadTaskCfg* row = CurrentChapter();
    if (!row) return true;
    for (size_t i = 0; i < row->Value1.size(); ++i)
        if (!IsMCBoxReceived(static_cast<int>(i))) return false;
    return true;
}

// With thresholds 3, 6, 9 and six tasks finished, boxes 0 and 1 can be claimed until they are
// received, and box 2 cannot. The index is checked first because it goes straight into Value1.
bool TaskProxy::CanGetMCBox(int boxIndex) {
    const ThreadTaskCfg* row = CurrentChapter();
    if (!row || boxIndex < 0 || static_cast<size_t>(boxIndex) >= row->Value1.size()) return false;
    return info().MainFinishCount >= row->Value1[boxIndex] && !IsMCBoxReceived(boxIndex);
}

void TaskProxy::GetMCBoxReward(int boxIndex) {
    const ThreadTaskCfg* row = CurrentChapter();
    if (!row) return;
    // Value1 holds the thresholds and Value2 the drop ids, paired by index. CanGetMCBox checks the
    // index against Value1 only, so equal lengths are what keep the read of Value2 in range.
    if (row->Value1.size() != row->Value2.size()) {
        engine::Log::Error("ThreadTaskCfg Value1.Length != Value2.Length id = " + std::to_string(row->Id));
        return;
    }
    if (!CanGetMCBox(boxIndex)) return;  // below its threshold, claimed already, or no such box
    info().BoxReceived.push_back(boxIndex);
    PlayerPrefsManager::Save();
    CheckCompleted(TaskType::Task21);
    // Nothing is drawn or granted here. The drop id travels in the reward data, and isBusiness
    // makes the default sink hand it to OwedRewardProxy instead of opening the plain popup.
    RewardData d;
    d.isBusiness = true;
    d.rewardTitle = "任务收益";
    d.rewardDesc = "已经达成任务数量：" + std::to_string(row->Value1[boxIndex]);
    d.rewardId = {row->Value2[boxIndex]};
    d.ad_type = "任务宝箱奖励";
    d.ad_scene_id = "7";
    sink.openReward(d);
}

bool TaskProxy::IsRedPoint() {
    if (IsMainRedPoint() || IsDayRedPoint()) return true;
    const ThreadTaskCfg* row = CurrentChapter();
    for (size_t i = 0; row && i < row->Value1.size(); ++i)
        if (CanGetMCBox(static_cast<int>(i))) return true;
    return false;
}

// ---- tutorial triggers ----

bool TaskProxy::CheckGuide501Start() {
    auto cfg = GuideConfig();
    // The test of the current step keeps a claim made during step 50100 from showing that step
    // again.
    if (!cfg || StateHooks::GuideIsEnd(50400) || StateHooks::GuideCurStep() == 50100 || MainChapterID() != 1)
        return false;
    return GetMainFinishNum() >= cfg->GuideTriggerNum_501;
}

bool TaskProxy::CheckGuide601Start() {
    auto cfg = GuideConfig();
    if (!cfg || StateHooks::GuideIsEnd(60600) || StateHooks::GuideCurStep() == 60100 || MainChapterID() != 1)
        return false;
    return GetMainFinishNum() >= cfg->GuideTriggerNum_601;
}

bool TaskProxy::CheckGuide721Start() {
    auto cfg = GuideConfig();
    // One step is both the start and the end of this sequence, so 72100 appears in both tests.
    if (!cfg || StateHooks::GuideIsEnd(72100) || StateHooks::GuideCurStep() == 72100 || MainChapterID() != 1)
        return false;
    return GetMainFinishNum() >= cfg->GuideTriggerNum_721;
}

bool TaskProxy::CheckGuide701Start() {
    auto cfg = GuideConfig();
    if (!cfg) return false;
    const RoomInfo* wc = HouseProxy::GetRoomInfo(HouseProxy::WCRoomId);
    // Once this room is no longer locked the sequence has no purpose, so its three steps are
    // marked as ended. This query therefore has a side effect, and repeats it on later calls.
    if (wc && wc->LockState != ToInt(LockEnum::Lock)) {
        if (sink.guideStepEnd)
            for (int step : {70100, 70200, 70300}) sink.guideStepEnd(step);
        return false;
    }
    return MainChapterID() == 1 && GetMainFinishNum() >= cfg->GuideTriggerNum_701 &&
           PlayerPrefsManager::userData.money >= static_cast<double>(cfg->GuideTriggerMoney_701);
}

// ---- achievement tracks ----

int TaskProxy::GetTheNumberOfRoleAchievementsComplete(int role) {
    // Counts claimed achievements only; one that is complete but still waiting to be claimed is
    // left out until its state becomes GetReward.
    int n = 0;
    for (const AchievementTaskCfg* row : CfgManager::GetCfgList<AchievementTaskCfg>()) {
        if (row->RoleId != role) continue;
        const TaskData* r = GetAchievemontTaskData(row->TaskId);
        if (r && Is(*r, TaskState::GetReward)) ++n;
    }
    return n;
}

int TaskProxy::GetTheNumberOfRoleAchievementsMax(int role) {
    auto rows = CfgManager::GetCfgList<AchievementTaskCfg>();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [role](auto* r) { return r->RoleId == role; }));
}

// Returns the list inside the save itself, so a push_back changes the stored data. The lists hold
// thresholds already paid, not positions in the track.
std::vector<int>* TaskProxy::PaidList(int role) {
    UserData& u = PlayerPrefsManager::userData;
    switch (role) {
        case 1: return &u.amuAchievementComplete;
        case 2: return &u.taoAchievementComplete;
        case 3: return &u.luoAchievementComplete;
        case 4: return &u.adunAchievementComplete;
        case 5: return &u.anweiAchievementComplete;
        case 6: return &u.aduoAchievementComplete;
        default: return nullptr;
    }
}

// Pays each reached threshold that is not yet in the role's list. With thresholds 3 and 6, six
// claimed achievements and 3 already paid, only the reward for 6 is granted and 6 is recorded.
void TaskProxy::CheckAchievementsReward(int role) {
    const int n = GetTheNumberOfRoleAchievementsComplete(role);
    const AchievementRewardCfg* track = nullptr;
    // When several rows name the role, the last one is used.
    for (const AchievementRewardCfg* row : CfgManager::GetCfgList<AchievementRewardCfg>())
        if (row->RoleId == role) track = row;
    if (!track) return;
    if (track->Completion.size() != track->Reward.size()) {
        engine::Log::Error("成就达标数量与奖励数据未对齐");
        return;
    }
    std::vector<int>* paid = PaidList(role);
    if (!paid) {
        engine::Log::Error("未处理的角色" + std::to_string(role));
        return;
    }
    for (size_t i = 0; i < track->Completion.size(); ++i) {
        int threshold = track->Completion[i];
        // Being paid is judged by the threshold's value, so reordering the track does not pay
        // again, but changing a threshold makes it a new one.
        if (n < threshold || std::find(paid->begin(), paid->end(), threshold) != paid->end()) continue;
        CommonProxy::GetRewardByDropId(track->Reward[i], 1);
        paid->push_back(threshold);
    }
    PlayerPrefsManager::Save();
}

// Looks for Complete, which means finished but unclaimed; claimed achievements do not count.
bool TaskProxy::CheckHaveCompleteAchievementTask(int roleId) {
    for (const AchievementTaskCfg* row : CfgManager::GetCfgList<AchievementTaskCfg>()) {
        if (row->RoleId != roleId) continue;
        const TaskData* r = GetAchievemontTaskData(row->TaskId);
        if (r && Is(*r, TaskState::Complete)) return true;
    }
    return false;
}

bool TaskProxy::CheckAllRoleHaveCompleteAchievementTask() {
    for (const AchievementTaskCfg* row : CfgManager::GetCfgList<AchievementTaskCfg>()) {
        const TaskData* r = GetAchievemontTaskData(row->TaskId);
        // Achievements of characters that are still locked are passed over, even when complete.
        if (r && Is(*r, TaskState::Complete) && RoleProxy::IsNpcUnlock(row->RoleId)) return true;
    }
    return false;
}

// ---- rewards shown ----

std::optional<TaskProxy::ShownReward> TaskProxy::GetShownReward(int dropId) {
    // Reads the row with second key 1 and makes no draw, so the result is the same on each call
    // and may differ from what a weighted draw would grant.
    const DropCfg* row = CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, 1, false);
    if (!row || row->value1.empty() || row->value2.empty() || row->dropType.empty()) return std::nullopt;
    // Attributes share the item id space from 100 up: attribute 3 is shown as 103.
    int item = row->value1[0] + (row->dropType[0] == static_cast<int>(DropType::Att) ? 100 : 0);
    return ShownReward{item, row->value2[0]};
}

RewardData TaskProxy::DisplayOf(const DropCfg& row) {
    RewardData d;
    d.isFormCode = true;
    // The three lists run in parallel, and the shortest one ends the loop, so an incomplete entry
    // is not shown.
    for (size_t i = 0; i < row.dropType.size() && i < row.value1.size() && i < row.value2.size(); ++i) {
        int id = row.value1[i];
        if (row.dropType[i] == static_cast<int>(DropType::Att)) id += 100;  // attribute a is item 100 + a
        // A coin entry's value1 is its CoinType, which is also the coin's item id.
        d.itemIdList.push_back(id);
        d.itemRewardNum.push_back(row.value2[i]);
    }
    return d;
}
