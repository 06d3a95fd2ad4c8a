#pragma once
// The job catalogue and its cards, and every job's idle income.
//
// Cards: a WorkCfg row becomes a WorkNodeData with the job's current level, that level's duration,
// mood and spirit costs, and a pay row drawn by weight from the level's pool (the DropCfg sub-rows
// 1 to 5 of its Reward, up to the first missing one; DropLimit is not applied). Cards are built
// anew at each listing, so an unstarted card's pay is drawn again; a started card is frozen in the
// running job. Costs are checked entry by entry in order (an amount equal to the balance is
// affordable) and paid only when the run is settled.
//
// Idle income (UserData::workHangUpData, one record per job, filled once at the first travel-tick
// start): an unlocked job accrues SectionReward per whole TimeInterval since its stamp until
// CumulativeTime seconds have accrued; at the cap the record holds exactly its maximum until
// collected. With the secretary's first skill in effect, the income of all jobs is collected
// automatically every row-1 Condition1 seconds, but only while no run is under way.

#include <string>
#include <vector>

#include "core/save/records/JobRecords.h"

struct WorkCfg;
struct LimitCfg;
struct ConsumeCfg;

class WorkNodeProxy {
public:
    // ---- catalogue and cards ----
    // Every job of a known bookmark, in table order, into lowWork (the catalogue is one list).
    static void GetWorkFormCfg(std::vector<const WorkCfg*>& lowWork, std::vector<const WorkCfg*>& middleWork,
                               std::vector<const WorkCfg*>& highWork);
    static void InitWorkNodeData(WorkNodeData& workNodeData, const WorkCfg& workCfg);
    static WorkNodeData MakeCard(const WorkCfg& workCfg);
    static bool CheckEnoughConsume(const std::vector<ConsumeData>& consumeData, bool showJumpView);
    static void SubtractConsume(const std::vector<ConsumeData>& consumeData);
    static std::string GetConsumeString(int id, int num);
    static std::vector<std::string> GetUnlockStringList(const LimitCfg& limitCfg);
    static std::string GetUnlockString(const LimitCfg& limitCfg);
    static void GetConsumeDataFormCfg(WorkNodeData& workNodeData, const ConsumeCfg& consumeCfg);
    static int PoolSize(int dropId);  // sub-rows of a pay pool, at most 5

    // The work page's list: one fresh card per job, its face set (isUnlock: the limit passes now;
    // isNextUnlock: the first locked card), unlocked cards first, each group in catalogue order.
    // `lastUnlockId` gets the last unlocked job before the first locked one (the last job when
    // all are open): where the page scrolls.
    static std::vector<WorkNodeData> BuildCards(int* lastUnlockId = nullptr);
    enum class CardFace { Unlocked, FirstLocked, Locked };
    static CardFace FaceOf(const WorkNodeData& card);
    // "Lv.{level}{name}({proficiency}/{target})", or "Lv.{level}{name}(MAX)" at the last level.
    static std::string CardTitle(const WorkNodeData& card);

    // ---- idle income ----
    static void StartHangUpDataCalculate();
    static void UpdateHangUpdata(float interval);
    static void CheckGetHandupReward();
    static WorkHangUpData* GetHangUpData(int workID);
    static void SetMaxHangupReward();
    // The idle bar of a card: reward over maxReward, 0 to 1 (0 without a record or a cap).
    static float HangUpFill(int workID);
    // The collect button of a job card: the money added and shown, the record emptied (stamps
    // kept); nothing but a toast when there is nothing. Returns the amount collected.
    static int GetHangUpReward(int workID);

    static constexpr int kMaxPoolRows = 5;
    static constexpr const char* kNothingToCollect = "当前无奖励，请耐心等待";
    static constexpr const char* kCollectDesc = "获得放置奖励:{0}";

private:
    static void AccrueOne(WorkHangUpData& rec);
    static void ShowCollected(int amount);
};
