#pragma once
// What the boot and the core components need of the feature models, in one place. Core cannot
// include the features (they sit above it), so the game's assembly hands them in here: each
// feature model's Init by its slot of the fixed call order (GameHooks' InitSlot), and the few
// feature operations that the boot, the loading window and the skeleton helpers call. Anything not
// handed in is skipped: a missing Init with one log line when the boot reaches it, a missing call
// silently.

#include <functional>
#include <string>

#include "core/runtime/GameHooks.h"

class BootFeatures {
public:
    // The feature models' Inits, in the boot's call order (InitSlot). Later features call
    // ProvideInit for their slot before the boot's load step.
    static void ProvideInit(InitSlot slot, GameHooks::Hook init);
    static bool HasInit(InitSlot slot);
    static const char* InitName(InitSlot slot);
    // Puts every model Init into GameHooks: the provided ones, and for each missing one a hook that
    // logs "<Name>.Init skipped: the model is not in this build". The audio-mute and vitality slots
    // belong to core and are left as they are.
    static void InstallInits();

    struct Calls {
        std::function<void(int step)> guideStepEnd;  // GuideProxy.StepEnd
        std::function<void()> guideFinishAll;        // StepEnd for every GuideStepEnum value, None included
        std::function<bool()> guideIsAllEnd;         // GuideProxy.IsAllEnd
        std::function<void()> roleTimeOk;            // RoleProxy.TimeOkCB
        std::function<void()> startTravelTick;       // TravelCellDataProxy.StartUpdataTravelCellData
        std::function<void()> stopTravelTick;        // TravelCellDataProxy.StopUpdataTravelCellData
        std::function<void()> startRandomEventTick;  // RandomEventProxy.StartUpdataRandomEventData
        std::function<void()> stopRandomEventTick;   // RandomEventProxy.StopUpdataRandomEventData
        std::function<bool()> cartoonWindowExists;   // OpenCartoonView.instance is set
        std::function<void()> playCartoon;           // OpenCartoonView.instance.PlayAni
        std::function<void()> afterTimeOK;           // after each good clock read: UpgradeProxy.InitTime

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

    static void Reset();  // nothing provided
};
