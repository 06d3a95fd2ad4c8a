#pragma once
// Clip data of one skeleton: what the clip player knows of a skeletal animation asset. A JSON file
// per skeleton asset address (see ClipAddress):
//   {
//     "name": "npc_a",                      (defaults to the file's stem)
//     "size": [120, 260], "color": "#7FB3D5",  (the figure's box and a tint colour; both optional)
//     "shadow": true,                         (a character standing on a shadow; optional)
//     "skins": ["default", "summer"],         (the first is the default; optional)
//     "slots": [{"name": "hat", "attachment": "hat_1"}],
//     "animations": {
//       "idle": {"duration": 1.2, "loop": true, "motion": "idle",   (motion: see ClipMotion; optional)
//                "events": [{"time": 0.4, "name": "PlaySound", "string": "step", "int": 0, "float": 0}]},
//       "story": {"duration": 9, "motion": "frames", "frames": 3}    (three pictures in turn)
//     }
//   }
// Durations are gameplay data: games time their stages by them.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ClipEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct ClipAnimation {
    std::string name;
    float duration = 0;
    bool loop = false;              // how the asset means it to play (a default; callers choose)
    std::vector<ClipEvent> events;  // by time
    std::string motion = {};        // how the figure moves ("walk", "sleep"...); "" to look it up
    int frames = 0;                 // a picture sequence of this many frames ("frames" motion)
};

struct SlotData {
    std::string name;
    std::string attachment;  // default attachment ("" for none)
};

class SkeletonData {
public:
    std::string name;
    Vec2 size{100, 100};
    Color color{0.55f, 0.7f, 0.85f, 1};
    bool shadow = false;  // a character: the figure stands on a soft shadow
    std::vector<std::string> skins{"default"};
    std::vector<SlotData> slots;
    std::vector<ClipAnimation> animations;

    const ClipAnimation* FindAnimation(std::string_view animName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    bool HasSkin(std::string_view skin) const;

    // Parses clip data; nothing (and `error` set) when it is malformed.
    static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& j,
                                                        const std::string& fallbackName,
                                                        std::string* error = nullptr);
    // The clip file of a skeleton asset address:
    // "Assets/AddressableAsset/Views/House/Npc/a/a_SkeletonData.asset"
    // -> "Assets/AddressableAsset/Clips/Views/House/Npc/a/a_SkeletonData.json". An address that
    // already names a .json file is used as it is.
    static std::string ClipAddress(const std::string& skeletonAddress);
    // Loads the clip data of a skeleton asset address: from its file on a later frame, or at once when
    // it was loaded before or registered. A missing or broken file logs one line and never calls back.
    using LoadCallback = std::function<void(std::shared_ptr<const SkeletonData>)>;
    static void Load(const std::string& skeletonAddress, LoadCallback done);
    // Data made in code (tests, tools), found by Load under that address without a file.
    static void Register(const std::string& skeletonAddress, std::shared_ptr<const SkeletonData> data);
    static void Reset();  // forgets registered and cached data
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
