/*
 * Turns clip JSON into shared skeleton data and keeps the results by clip address. Load maps a
 * skeleton address to its clip address, answers from the cache when it can, and otherwise reads
 * the JSON and passes it through FromJson, which rejects the whole document at the first error.
 * Data put in through Register takes precedence over data read from assets. The cache is shared by
 * the whole process and has no lock here.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kPrefix = "Assets/AddressableAsset/";

// Both maps use the result of ClipAddress as key, so an asset address and its clip's .json address
// find the same entry.
struct Cache {
    std::map<std::string, SkeletonDataPtr> registered;  // by clip address
    std::map<std::string, SkeletonDataPtr> loaded;
};

Cache& C() {
    static Cache c;
    return c;
}

// List values are taken as they are, while hex pairs are divided by 255: "#FF8000" gives 1, about
// 0.502, 0 and alpha 1. Alpha is 1 unless a fourth value or pair is given.
std::optional<Color> ReadColor(const nlohmann::json& j) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (const auto& v : j)
            if (!v.is_number()) return std::nullopt;
        return Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                     j.size() == 4 ? j[3].get<float>() : 1.0f};
    }
    if (!j.is_string()) return std::nullopt;
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    // std::stoi throws on a pair without hex digits, so other characters must be turned away
    // first.
    if (s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    auto byte = [&s](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
    return Color{byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
}

// Time and name are required; an extra value of the wrong type is ignored and leaves the event's
// default.
bool ReadEvent(const nlohmann::json& j, ClipEvent& e) {
    if (!j.is_object() || !j.contains("time") || !j["time"].is_number() || !j.contains("name") ||
        !j["name"].is_string())
        return false;
    e.time = j["time"].get<float>();
    e.name = j["name"].get<std::string>();
    if (j.contains("int") && j["int"].is_number()) e.intValue = j["int"].get<int>();
    if (j.contains("float") && j["float"].is_number()) e.floatValue = j["float"].get<float>();
    if (j.contains("string") && j["string"].is_string()) e.stringValue = j["string"].get<std::string>();
    return true;
}

// On false, err names the animation and the entry may be half filled, so the caller must discard
// it.
bool ReadAnimation(const std::string& name, const nlohmann::json& j, ClipAnimation& a, std::string& err) {
    if (!j.is_object() || !j.contains("duration") || !j["duration"].is_number() ||
        j["duration"].get<float>() < 0) {
        err = "animation \"" + name + "\" needs a duration of 0 or more";
        return false;
    }
    a.name = name;
    a.duration = j["duration"].get<float>();
    a.loop = j.value("loop", false);
    if (j.contains("motion")) {
        if (!j["motion"].is_string()) {
            err = "motion of \"" + name + "\" must be a name";
            return false;
        }
        a.motion = j["motion"].get<std::string>();
    }
    if (j.contains("frames")) {
        // The integer test comes first because get<int>() would cut 2.5 down to 2 and let it
        // through.
        if (!j["frames"].is_number_integer() || j["frames"].get<int>() < 1 || j["frames"].get<int>() > 32) {
            err = "frames of \"" + name + "\" must be a whole number from 1 to 32";
            return false;
        }
        a.frames = j["frames"].get<int>();
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            err = "events of \"" + name + "\" must be a list";
            return false;
        }
        for (const auto& ej : j["events"]) {
            ClipEvent e;
            if (!ReadEvent(ej, e)) {
                err = "an event of \"" + name + "\" needs a time and a name";
                return false;
            }
            a.events.push_back(std::move(e));
        }
        // Puts events in time order whatever their order in the document; the stable sort keeps
        // events with equal times as they were written.
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const ClipEvent& x, const ClipEvent& y) { return x.time < y.time; });
    }
    return true;
}

// Fields left out keep what the data already holds, such as the fallback name set by FromJson. On
// failure the data is partly filled and must not be used.
bool Parse(const nlohmann::json& j, SkeletonData& d, std::string& err) {
    if (!j.is_object()) {
        err = "clip data must be an object";
        return false;
    }
    if (j.contains("name") && j["name"].is_string()) d.name = j["name"].get<std::string>();
    if (j.contains("size")) {
        const auto& s = j["size"];
        if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number()) {
            err = "size must be [width, height]";
            return false;
        }
        d.size = {s[0].get<float>(), s[1].get<float>()};
    }
    if (j.contains("color")) {
        auto c = ReadColor(j["color"]);
        if (!c) {
            err = "color must be \"#RRGGBB\" or [r, g, b]";
            return false;
        }
        d.color = *c;
    }
    if (j.contains("shadow")) {
        if (!j["shadow"].is_boolean()) {
            err = "shadow must be true or false";
            return false;
        }
        d.shadow = j["shadow"].get<bool>();
    }
    if (j.contains("skins")) {
        if (!j["skins"].is_array() || j["skins"].empty()) {
            err = "skins must be a list of names";
            return false;
        }
        // A given list replaces the skins already there instead of adding to them. Its order
        // matters, as Skeleton starts with the first.
        d.skins.clear();
        for (const auto& s : j["skins"]) {
            if (!s.is_string()) {
                err = "skins must be a list of names";
                return false;
            }
            d.skins.push_back(s.get<std::string>());
        }
    }
    for (const auto& s : j.value("slots", nlohmann::json::array())) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            err = "a slot needs a name";
            return false;
        }
        d.slots.push_back({s["name"].get<std::string>(), s.value("attachment", std::string())});
    }
    // Held in a local because items() refers to the object it walks, which has to outlive the
    // loop.
    const auto anims = j.value("animations", nlohmann::json::object());
    if (!anims.is_object()) {
        err = "animations must be an object of name -> animation";
        return false;
    }
    for (const auto& [name, aj] : anims.items()) {
        ClipAnimation a;
        if (!ReadAnimation(name, aj, a, err)) return false;
        d.animations.push_back(std::move(a));
    }
    return true;
}

}  // namespace

// Returns the first match, as a pointer into the vector: it is valid only while this data lives
// and its animations are not changed.
const ClipAnimation* SkeletonData::FindAnimation(std::string_view animName) const {
    for (const auto& a : animations)
        if (a.name == animName) return &a;
    return nullptr;
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    for (const auto& s : slots)
        if (s.name == slotName) return &s;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

// Returns null on failure and writes the reason to error if one was passed; on success error is
// left untouched.
SkeletonDataPtr SkeletonData::FromJson(const nlohmann::json& j, const std::string& fallbackName,
                                       std::string* error) {
    auto d = std::make_shared<SkeletonData>();
    d->name = fallbackName;
    std::string err;
    if (!Parse(j, *d, err)) {
        if (error) *error = err;
        return nullptr;
    }
    return d;
}

// "Assets/AddressableAsset/Hero/Hero_SkeletonData.asset" becomes
// "Assets/AddressableAsset/Clips/Hero/Hero_SkeletonData.json", and the same path without the
// prefix gives the same result. An address already ending in .json is returned unchanged.
std::string SkeletonData::ClipAddress(const std::string& skeletonAddress) {
    std::filesystem::path p(skeletonAddress);
    if (p.extension() == ".json") return skeletonAddress;
    std::string rel =
        skeletonAddress.rfind(kPrefix, 0) == 0 ? skeletonAddress.substr(kPrefix.size()) : skeletonAddress;
    std::filesystem::path r(rel);
    r.replace_extension(".json");
    return std::string(kPrefix) + "Clips/" + r.generic_string();
}

// Replaces an earlier registration for the same clip. Registering null makes Load act as if
// nothing were registered.
void SkeletonData::Register(const std::string& skeletonAddress, SkeletonDataPtr data) {
    C().registered[ClipAddress(skeletonAddress)] = std::move(data);
}

// For known data, done runs before Load returns, so callers must be ready for that; otherwise it
// runs from the asset callback. A failed read or parse logs an error and done is not called.
void SkeletonData::Load(const std::string& skeletonAddress, LoadCallback done) {
    std::string address = ClipAddress(skeletonAddress);
    auto hit = [&](std::map<std::string, SkeletonDataPtr>& m) -> SkeletonDataPtr {
        auto it = m.find(address);
        return it == m.end() ? nullptr : it->second;
    };
    SkeletonDataPtr known = hit(C().registered);
    if (!known) known = hit(C().loaded);
    if (known) {
        done(known);
        return;
    }
    std::string stem = std::filesystem::path(address).stem().string();
    const std::string suffix = "_SkeletonData";
    // The stem is the fallback name: "Hero_SkeletonData" becomes "Hero". The strict size test
    // keeps a stem that is nothing but the suffix from becoming empty.
    if (stem.size() > suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0)
        stem.erase(stem.size() - suffix.size());
    Assets::LoadJson(address, [address, stem, done](const Loaded<nlohmann::json>& j) {
        if (!j) {
            Log::Error("Clip data " + address + ": " + j.error);
            return;
        }
        std::string err;
        auto data = SkeletonData::FromJson(*j, stem, &err);
        if (!data) {
            Log::Error("Clip data " + address + ": " + err);
            return;
        }
        // Stored before done runs, so a Load of the same address from inside the callback is
        // answered at once. Failures are not stored, so a later Load tries again.
        C().loaded[address] = data;
        done(data);
    });
}

// Only the cache's references go; data still held by a skeleton stays valid.
void SkeletonData::Reset() {
    C().registered.clear();
    C().loaded.clear();
}

}  // namespace engine
