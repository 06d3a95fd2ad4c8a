#pragma once
// The feature operations and queries that the boot, the loading window, the debug panel and the
// skeleton helpers call. Core cannot include the features (they sit above it), so each feature sets
// its calls from its registration file. A call not set is skipped silently. What only notifies goes
// through events instead (FeatureTicksStart/Stop, NetTimeOK).

#include <functional>

class BootFeatures {
public:
    struct Calls {
        std::function<void(int step)> guideStepEnd;  // GuideProxy.StepEnd
        std::function<void()> guideFinishAll;        // StepEnd for every GuideStepEnum value, None included
        std::function<bool()> guideIsAllEnd;         // GuideProxy.IsAllEnd
        std::function<void()> roleTimeOk;            // RoleProxy.TimeOkCB
        std::function<bool()> cartoonWindowExists;   // OpenCartoonView.instance is set
        std::function<void()> playCartoon;           // OpenCartoonView.instance.PlayAni
        // HttpManager.PlayerRegister, which the SDK wrapper's start schedules once; set only while
        // an activity service address is configured.
        std::function<void()> playerRegister;

        // The debug panel's shortcuts.
        std::function<void(int id, int num)> addItem;        // ItemProxy.AddItem
        std::function<void()> unlockHouse;                   // HouseProxy.UnlockHouse
        std::function<void(int attType, int value)> addAtt;  // RoleProxy.AddAtt(type, value, false)
        std::function<void(int seconds)> addOnLineSecond;    // OnLineProxy.AddOnLineSecond
        std::function<void()> addTravel;                     // TravelCellDataProxy.AddNewTravel
        std::function<void()> mainTaskPass;                  // TaskProxy.MainPass
        std::function<void()> maxHangupReward;               // WorkNodeProxy.SetMaxHangupReward
        // The memories page, then the replay window of game index + 1 (MiniGamePopView.miniGameView).
        std::function<void(int index)> openMiniGame;
    };
    static Calls calls;

    static void Reset();  // nothing set
};
