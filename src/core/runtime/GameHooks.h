#pragma once
// The one store of what the frame calls in the feature models. The call order of every list is
// fixed in GameSlots.def; each feature fills its own slots from its registration file
// (<Feature>Feature.cpp) when the boot registers the features, and an empty slot is skipped.
//
//   GameHooks::SetInit(InitSlot::HouseProxy, &HouseProxy::Init);
//   GameHooks::SetSecond(SecondSlot::HouseProxy_SecondUpdate, &HouseProxy::SecondUpdate);
//   GameHooks::SetDayReset(DayResetSlot::TaskProxy_DayReset, &TaskProxy::DayReset);

#include <functional>
#include <string>
#include <vector>

#define HM_INIT_SLOT(name) name,
enum class InitSlot {
#include "core/runtime/GameSlots.def"
    Count
};
#define HM_SECOND_SLOT(name) name,
enum class SecondSlot {
#include "core/runtime/GameSlots.def"
    Count
};
#define HM_DAY_RESET_SLOT(name) name,
enum class DayResetSlot {
#include "core/runtime/GameSlots.def"
    Count
};

#define HM_TRAVEL_START_SLOT(name) name,
enum class TravelStartSlot {
#include "core/runtime/GameSlots.def"
    Count
};
#define HM_TRAVEL_SECOND_SLOT(name) name,
enum class TravelSecondSlot {
#include "core/runtime/GameSlots.def"
    Count
};

const char* SlotName(InitSlot slot);
const char* SlotName(SecondSlot slot);
const char* SlotName(DayResetSlot slot);
const char* SlotName(TravelStartSlot slot);
const char* SlotName(TravelSecondSlot slot);

class GameHooks {
public:
    using Hook = std::function<void()>;
    static void SetInit(InitSlot slot, Hook hook);
    static void SetSecond(SecondSlot slot, Hook hook);
    static void SetDayReset(DayResetSlot slot, Hook hook);
    static void SetTravelStart(TravelStartSlot slot, Hook hook);  // run by TravelTick::Start
    static void SetTravelSecond(TravelSecondSlot slot, Hook hook);  // run by TravelTick::Tick
    static bool HasInit(InitSlot slot);
    // Every slot of the five lists that no feature filled, as "List.Slot" (the wiring's check).
    static std::vector<std::string> EmptySlots();

    // The boot's step before the record loads: every init slot still empty gets a hook that logs
    // "<Name>.Init skipped: the model is not in this build", so a missing model shows in place.
    static void FillMissingInits();

    // The sound of a money gain (the audio manager plays it). Task progress is the TaskCountAdd event.
    static void SetSoundPlayer(std::function<void(const std::string& name)> play);

    static void RunInits();
    static void RunSecond();
    static void RunDayReset();
    static void RunTravelStart();
    static void RunTravelSecond();
    static void PlaySound(const std::string& name);

    static void Reset();  // empties every slot
};
