#pragma once
// The housework model: chores appear by chance on the interactive parts of the house (a built part
// in an open room of an open floor), at most a few pending per floor, a floor waiting between
// chores and a part resting after its chore, within a daily budget of chores; the feature switches
// on once its limit passes and stays on for the process. The pending chores are saved
// (UserData::Housework, in start order); the floor and part timers are rebuilt at every start.
//
// The game tick drives it once a second while the house scene is loaded, each played second once
// (the play clock, Countdown.h): the floors' waits and the parts' rests count time played, not
// time away, as they start afresh at every start of the game anyway; whether a part is idle is
// asked of the scene through HouseworkScene. A floor's next chore comes InteractiveTime + 1 seconds
// after its last one. The budget is tested floor by floor, so it never goes below 0. Finished chores
// pay through the shared reward popup.
//
// Events: HouseworkStart [int part id] when a chore starts or is shown again (InitUI);
// HouseworkEnd [int part id] when one is finished. Handles PartUpgrade [int part id].

#include <functional>
#include <vector>

#include "config/CfgRows.h"

// The house scene as the chores see it. Set by the house scene's feature; until then there is no
// scene (the tick does nothing) and no part is idle.
struct HouseworkScene {
    static inline std::function<bool()> loaded;              // HouseCtl.instance exists
    static inline std::function<bool(int partId)> partIdle;  // the part's actor is in PartState.Wait

    static bool Loaded() { return loaded && loaded(); }
    static bool PartIdle(int id) { return partIdle && partIdle(id); }
    static void Reset() {
        loaded = nullptr;
        partIdle = nullptr;
    }
};

struct HouseworkMsg {
    int Id = 0;          // part id
    int IntervalCD = 0;  // the part's OverCd
    int CdStep = 0;      // seconds the part still rests
};

struct FloorHouseworkMsg {
    int FloorId = 0;
    int IntervalCD = 0;                // the floor's InteractiveTime
    int CdStep = 0;                    // seconds the floor still waits
    int MaxNum = 0;                    // InteractiveNum
    int CurNum = 0;                    // pending chores on the floor
    std::vector<HouseworkMsg> ActDic;  // insertion order
    int TotalPro = 0;                  // sum of the parts' TriggerPro
};

class HouseworkProxy {
public:
    static void Init();
    static void InitUI();  // the home screen, once loading has finished, while the feature is on
    static void SecondUpdate();
    static void DayReset();
    static void WorkEnd(int partId);

    static int GetNextWork(int& index);  // cycles through the pending chores; 0 when none
    static int GetWorkNum();
    static bool IsWorking(int partId);
    static bool IsAct() { return isActive_; }

    static void CheckActNewWork(const BuildInteractiveCfg& cfg);
    static bool CheckActive(bool isInit);
    static bool RandomWork(int floorId);

    static const std::vector<FloorHouseworkMsg>& Floors() { return floorWorkDic_; }
    static FloorHouseworkMsg* GetFloor(int floorId);
    static void Reset();

private:
    static int DailyBudget();

    static inline int actLimitId_ = 0;
    static inline bool isActive_ = false;
    static inline std::vector<FloorHouseworkMsg> floorWorkDic_;  // insertion order
};
