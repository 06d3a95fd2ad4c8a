#include "core/runtime/GameHooks.h"

#include <array>
#include <exception>

#include "state/VitalityProxy.h"
#include "engine/core/Log.h"

namespace {

struct HookState {
    std::array<GameHooks::Hook, static_cast<size_t>(InitSlot::Count)> inits;
    std::array<GameHooks::Hook, static_cast<size_t>(SecondSlot::Count)> seconds;
    std::array<GameHooks::Hook, static_cast<size_t>(DayResetSlot::Count)> dayResets;
    std::function<void(const std::string&)> sound;
    std::function<void(int, int, int)> taskCounter;
    bool ready = false;
};

HookState& State() {
    static HookState s;
    if (!s.ready) {
        s.ready = true;
        s.inits[static_cast<size_t>(InitSlot::VitalityProxy)] = [] { VitalityProxy::Init(); };
    }
    return s;
}

// Each hook runs on its own copy (a hook may replace hooks) and a failing hook does not keep the
// later ones from running.
template <class Array>
void RunAll(const Array& hooks) {
    for (size_t i = 0; i < hooks.size(); ++i) {
        GameHooks::Hook h = hooks[i];
        if (!h) continue;
        try {
            h();
        } catch (const std::exception& ex) {
            engine::Log::Error("game hook " + std::to_string(i) + " failed: " + ex.what());
        }
    }
}

}  // namespace

void GameHooks::SetInit(InitSlot slot, Hook hook) {
    State().inits[static_cast<size_t>(slot)] = std::move(hook);
}
void GameHooks::SetSecond(SecondSlot slot, Hook hook) {
    State().seconds[static_cast<size_t>(slot)] = std::move(hook);
}
void GameHooks::SetDayReset(DayResetSlot slot, Hook hook) {
    State().dayResets[static_cast<size_t>(slot)] = std::move(hook);
}
void GameHooks::SetSoundPlayer(std::function<void(const std::string&)> play) {
    State().sound = std::move(play);
}
void GameHooks::SetTaskCounter(std::function<void(int, int, int)> count) {
    State().taskCounter = std::move(count);
}

void GameHooks::RunInits() {
    RunAll(State().inits);
}
void GameHooks::RunSecond() {
    RunAll(State().seconds);
}
void GameHooks::RunDayReset() {
    RunAll(State().dayResets);
}

void GameHooks::PlaySound(const std::string& name) {
    if (State().sound) State().sound(name);
}

void GameHooks::AddTaskCount(int type, int value1, int value2) {
    if (State().taskCounter) State().taskCounter(type, value1, value2);
}

void GameHooks::Reset() {
    State() = HookState{};
}
