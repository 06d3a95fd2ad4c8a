#include "core/runtime/BootFeatures.h"

#include <array>

#include "engine/core/Log.h"

BootFeatures::Calls BootFeatures::calls;

namespace {

constexpr size_t kSlots = static_cast<size_t>(InitSlot::Count);

// The names of the slots, in InitSlot order.
constexpr std::array<const char*, kSlots> kNames = {
    "AudioMute",     "GuideProxy",      "ItemProxy",      "HouseProxy",           "TaskProxy",
    "RoleProxy",     "DecorateProxy",   "HouseworkProxy", "VitalityProxy",        "UpgradeProxy",
    "MemoryProxy",   "CommonProxy",     "LotteryProxy",   "ActivityLotteryProxy", "RandomEventProxy",
    "CurrencyProxy", "RoleRewardProxy", "SignProxy",      "OnLineProxy",          "PartyProxy",
};

std::array<GameHooks::Hook, kSlots>& Provided() {
    static std::array<GameHooks::Hook, kSlots> inits;
    return inits;
}

bool CoreOwned(InitSlot slot) {
    return slot == InitSlot::AudioMute || slot == InitSlot::VitalityProxy;
}

}  // namespace

void BootFeatures::ProvideInit(InitSlot slot, GameHooks::Hook init) {
    Provided()[static_cast<size_t>(slot)] = std::move(init);
}

bool BootFeatures::HasInit(InitSlot slot) {
    return static_cast<bool>(Provided()[static_cast<size_t>(slot)]);
}

const char* BootFeatures::InitName(InitSlot slot) {
    return kNames[static_cast<size_t>(slot)];
}

void BootFeatures::InstallInits() {
    for (size_t i = 0; i < kSlots; ++i) {
        auto slot = static_cast<InitSlot>(i);
        if (CoreOwned(slot)) continue;
        if (HasInit(slot)) {
            GameHooks::SetInit(slot, Provided()[i]);
            continue;
        }
        std::string line = std::string(kNames[i]) + ".Init skipped: the model is not in this build";
        GameHooks::SetInit(slot, [line] { engine::Log::Info(line); });
    }
}

void BootFeatures::Reset() {
    Provided() = {};
    calls = Calls{};
}
