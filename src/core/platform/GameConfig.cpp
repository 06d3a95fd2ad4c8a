/*
 * Holds the one shared set of switches and overlays it with values from the parsed settings. Apply
 * checks the outer shape first and then each key on its own, so one bad value does not stop the
 * others.
 */
#include "core/platform/GameConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

// The defaults are constants, so they are in place before dynamic initialisers in other source
// files run.
GameConfig GameConfig::instance;

namespace {

// The type is checked before get, which would throw on a mismatch. A bool field takes only true or
// false, while a float field takes any JSON number, so an integer 1 is fine for talkSpeed but
// refused for Debug.
template <typename T>
void Read(const nlohmann::json& obj, const char* key, T& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_number();
    if (!fits) {
        engine::Log::Error(std::string("settings: gameConfig.") + key +
                           " has the wrong type, kept the default");
        return;
    }
    field = it->get<T>();
}

}  // namespace

void GameConfig::Apply(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    auto it = settings.find("gameConfig");
    if (it == settings.end()) return;
    if (!it->is_object()) {
        engine::Log::Error("settings: gameConfig is not an object, kept the defaults");
        return;
    }
    GameConfig& c = instance;
    Read(*it, "Debug", c.Debug);
    Read(*it, "Debug2", c.Debug2);
    Read(*it, "isShowEventLog", c.isShowEventLog);
    Read(*it, "isGuide", c.isGuide);
    Read(*it, "isAdvert", c.isAdvert);
    Read(*it, "passCheckFavor", c.passCheckFavor);
    Read(*it, "talkSpeed", c.talkSpeed);
}

void GameConfig::Reset() {
    // Assigns into the existing object, so references to instance stay valid.
    instance = GameConfig{};
}
