#pragma once
// Chains described in JSON (files under assets/UIEC/, addresses "Assets/AddressableAsset/UIEC/...").
//
// Format: one object with a "steps" array; each step is an object with "kind" (a step kind's class
// name: "MoveToLocal", "Interval", "CallAnimationChannels"...) and any of that kind's fields by their
// member names; a field left out keeps its default. Value forms:
//   numbers and booleans as JSON numbers and booleans (whole numbers for int fields);
//   vectors [x, y] or [x, y, z]; colours [r, g, b] or [r, g, b, a], each 0 to 1;
//   "ease": an ease name as the engine spells it ("OutCubic", "InOutBack", "Linear");
//   "easeCurve": curve keys [{"time":0,"value":0,"inTangent":0,"outTangent":1}, ...];
//   enumerations by value name ("runType": "Follow", "reTargeting": "Group", "type": "Relative");
//   UI-event flags ("channels", never "useEvents": components are not described) as a list of flag
//   names (["Custom", "OnPointerClick"]) or "AllEvents";
//   nodes ("effectTarget", "referenceText", "referenceInputField") as a path of child names below
//   the node the description is read for ("Panel/Title"; "" for none);
//   "sprites" (AnimatedImage) as image addresses, "clip" (PlayAudio) as a sound address, both loaded
//   in the background; "preset" (Preset) as a nested step array; the embedded steps of TriggerCheck
//   as step objects of kind CallAnimationChannels / CallEventChannels. Code binds what a
//   description cannot hold: the callbacks of an Event step (its `callback` list) and sprites or
//   clips it already has.
// Example:
//   {"steps": [{"kind": "ScaleToLocal", "runType": "Follow", "to": [1.2, 1.2, 1], "duration": 0.2},
//              {"kind": "Interval", "interval": 0.1},
//              {"kind": "Loop", "loops": 2, "loopType": "Yoyo"}]}
// Checks: a step list holds at most 256 steps and nests at most 8 deep; texts hold at most 4096
// bytes; numbers must be finite and in their field's range. Any fault (unknown kind or field, wrong
// type, bad value, a node path that names no node) fails the whole description with one line
// naming the file, the step (its position from 1 and its kind, nested steps after ">") and the field.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ui/uiec/UIECTypes.h"

namespace UIEC {

class UIECLoader {
public:
    static constexpr size_t kMaxSteps = 256;
    static constexpr int kMaxDepth = 8;
    static constexpr size_t kMaxText = 4096;

    // The steps of a parsed description; nothing (and `error` set) when it is bad.
    static std::optional<UIECList> Read(const nlohmann::json& description, const std::string& file,
                                        engine::Node* root, std::string& error);
    static std::optional<UIECList> ReadText(const std::string& text, const std::string& file, engine::Node* root,
                                            std::string& error);
    // Reads the file at `address` in the background; `done` gets the steps, or nothing and the error
    // line (also logged; a missing file too). `root` must still be there when the file arrives, else
    // nothing is called.
    using Done = std::function<void(std::optional<UIECList>, const std::string& error)>;
    static void Load(const std::string& address, engine::Node* root, Done done);
    // The description of `steps`, read back by Read to equal steps (node fields as paths below root).
    static nlohmann::json Write(const UIECList& steps, engine::Node* root);
};

}  // namespace UIEC
