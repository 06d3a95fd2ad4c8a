#include "core/runtime/GameHooks.h"

#include <array>
#include <exception>

#include "engine/core/Log.h"

namespace {

// The same list file is included once per table, each time after defining the macro for that
// table; #name turns the slot's identifier into its text. The entries must come in enum order,
// because the tables are indexed by enum value.
#define HM_INIT_SLOT(name) #name,
constexpr const char* kInitNames[] = {
#include "core/runtime/GameSlots.def"
};
#define HM_SECOND_SLOT(name) #name,
constexpr const char* kSecondNames[] = {
#include "core/runtime/GameSlots.def"
};
#define HM_DAY_RESET_SLOT(name) #name,
constexpr const char* kDayResetNames[] = {
#include "core/runtime/GameSlots.def"
};
#define HM_TRAVEL_START_SLOT(name) #name,
constexpr const char* kTravelStartNames[] = {
#include "core/runtime/GameSlots.def"
};
#define HM_TRAVEL_SECOND_SLOT(name) #name,
constexpr const char* kTravelSecondNames[] = {
#include "core/runtime/GameSlots.def"
};
// The tables are read by slot number without a bounds check, so a table shorter than its enum
// would be read past its end. These checks compare lengths only, not the order of the names.
static_assert(std::size(kTravelStartNames) == static_cast<size_t>(TravelStartSlot::Count));
static_assert(std::size(kTravelSecondNames) == static_cast<size_t>(TravelSecondSlot::Count));
static_assert(std::size(kInitNames) == static_cast<size_t>(InitSlot::Count));
static_assert(std::size(kSecondNames) == static_cast<size_t>(SecondSlot::Count));
static_assert(std::size(kDayResetNames) == static_cast<size_t>(DayResetSlot::Count));

// Each array has one element per enum value, and an empty function means the slot is not set.
// Hooks run by rising index, so the order of the enum values is the order of execution.
struct HookState {
    std::array<GameHooks::Hook, static_cast<size_t>(InitSlot::Count)> inits;
    std::array<GameHooks::Hook, static_cast<size_t>(SecondSlot::Count)> seconds;
    std::array<GameHooks::Hook, static_cast<size_t>(DayResetSlot::Count)> dayResets;
    std::array<GameHooks::Hook, static_cast<size_t>(TravelStartSlot::Count)> travelStarts;
    std::array<GameHooks::Hook, static_cast<size_t>(TravelSecondSlot::Count)> travelSeconds;
    std::function<void(const std::string&)> sound;
};

// Built on first use, so a registration made from another file's static initialiser finds it
// ready.
HookState& State() {
    static HookState s;
    return s;
}

// Each hook runs on its own copy (a hook may replace hooks) and a failing hook does not keep the
// later ones from running.
template <class Array>
void RunAll(const Array& hooks, const char* const* names) {
    for (size_t i = 0; i < hooks.size(); ++i) {
        // Read from the live array when its turn comes: a hook at index 2 that sets index 5 sees
        // it run in this same pass, while a change to index 1 waits for the next one.
        GameHooks::Hook h = hooks[i];
        if (!h) continue;
        try {
            h();
        } catch (const std::exception& ex) {
            engine::Log::Error(std::string("game hook ") + names[i] + " failed: " + ex.what());
        }
    }
}

}  // namespace

// The slot must be a real one, below Count, since the index is not checked. The returned text is a
// literal and stays valid for the whole run.
const char* SlotName(InitSlot slot) {
    return kInitNames[static_cast<size_t>(slot)];
}
const char* SlotName(SecondSlot slot) {
    return kSecondNames[static_cast<size_t>(slot)];
}
const char* SlotName(DayResetSlot slot) {
    return kDayResetNames[static_cast<size_t>(slot)];
}

const char* SlotName(TravelStartSlot slot) {
    return kTravelStartNames[static_cast<size_t>(slot)];
}
const char* SlotName(TravelSecondSlot slot) {
    return kTravelSecondNames[static_cast<size_t>(slot)];
}

// A slot holds a single hook: setting it again replaces the earlier one, and an empty hook clears
// it.
void GameHooks::SetInit(InitSlot slot, Hook hook) {
    State().inits[static_cast<size_t>(slot)] = std::move(hook);
}
void GameHooks::SetSecond(SecondSlot slot, Hook hook) {
    State().seconds[static_cast<size_t>(slot)] = std::move(hook);
}
void GameHooks::SetDayReset(DayResetSlot slot, Hook hook) {
    State().dayResets[static_cast<size_t>(slot)] = std::move(hook);
}
void GameHooks::SetTravelStart(TravelStartSlot slot, Hook hook) {
    State().travelStarts[static_cast<size_t>(slot)] = std::move(hook);
}
void GameHooks::SetTravelSecond(TravelSecondSlot slot, Hook hook) {
    State().travelSeconds[static_cast<size_t>(slot)] = std::move(hook);
}
bool GameHooks::HasInit(InitSlot slot) {
    return static_cast<bool>(State().inits[static_cast<size_t>(slot)]);
}

// Entries are the list name, a dot and the slot name, grouped by list and in slot order. Call it
// before FillMissingInits, which would hide the unset init slots.
std::vector<std::string> GameHooks::EmptySlots() {
    std::vector<std::string> empty;
    auto add = [&empty](const auto& hooks, const char* const* names, const char* list) {
        for (size_t i = 0; i < hooks.size(); ++i)
            if (!hooks[i]) empty.push_back(std::string(list) + "." + names[i]);
    };
    const HookState& s = State();
    add(s.inits, kInitNames, "Init");
    add(s.seconds, kSecondNames, "Second");
    add(s.dayResets, kDayResetNames, "DayReset");
    add(s.travelStarts, kTravelStartNames, "TravelStart");
    add(s.travelSeconds, kTravelSecondNames, "TravelSecond");
    return empty;
}

void GameHooks::FillMissingInits() {
    auto& inits = State().inits;
    for (size_t i = 0; i < inits.size(); ++i) {
        if (inits[i]) continue;
        std::string line = std::string(kInitNames[i]) + ".Init skipped: the model is not in this build";
        inits[i] = [line] { engine::Log::Info(line); };
    }
}

void GameHooks::SetSoundPlayer(std::function<void(const std::string&)> play) {
    State().sound = std::move(play);
}

void GameHooks::RunInits() {
    RunAll(State().inits, kInitNames);
}
void GameHooks::RunSecond() {
    RunAll(State().seconds, kSecondNames);
}
void GameHooks::RunDayReset() {
    RunAll(State().dayResets, kDayResetNames);
}

void GameHooks::RunTravelStart() {
    RunAll(State().travelStarts, kTravelStartNames);
}
void GameHooks::RunTravelSecond() {
    RunAll(State().travelSeconds, kTravelSecondNames);
}

void GameHooks::PlaySound(const std::string& name) {
    // Without a player the sound is skipped silently. Unlike the hooks, the player runs outside
    // any try block, so its exceptions reach the caller.
    if (State().sound) State().sound(name);
}

void GameHooks::Reset() {
    // Clears all five lists and the sound player, so everything must be registered again before
    // the next run.
    State() = HookState{};
}
