/*
 * Turns a clip and a time into the pose of a figure. Of picks the motion family from the clip's
 * own motion word, then the shared table, then the clip's name, and At computes the pose from
 * family and time alone, keeping nothing between calls. The table lives in one process-wide state:
 * RequestTable loads it once through Assets, and until it arrives lookups simply fall through to
 * the name. Reset drops that state and makes loads still under way count as stale.
 */
#include "engine/anim/ClipMotion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kTau = 6.2831853f;

struct Named {
    const char* name;
    MotionKind kind;
};
// Read in both directions, by Parse and Name. MotionKind::None has no row, so Name falls back to
// "none" and Parse does not accept that word. The array size must match the rows, as a missing one
// would leave a null name to compare with.
constexpr std::array<Named, 14> kNames{{{"idle", MotionKind::Idle},     {"walk", MotionKind::Walk},
                                        {"work", MotionKind::Work},     {"sleep", MotionKind::Sleep},
                                        {"sit", MotionKind::Sit},       {"talk", MotionKind::Talk},
                                        {"cheer", MotionKind::Cheer},   {"sad", MotionKind::Sad},
                                        {"door", MotionKind::Door},     {"appear", MotionKind::Appear},
                                        {"disappear", MotionKind::Disappear}, {"spin", MotionKind::Spin},
                                        {"tap", MotionKind::Tap},       {"frames", MotionKind::Frames}}};

// A null table means not loaded yet, which differs from an empty one. The generation ties a load
// to the state that asked for it.
struct TableState {
    std::shared_ptr<const std::map<std::string, ClipMotionEntry>> table;
    bool requested = false;
    uint64_t generation = 0;
};

TableState& T() {
    static TableState t;
    return t;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Fast at first, slow at the end: 0.5 gives 1 - 0.125 = 0.875.
float EaseOut(float p) {
    return 1 - (1 - p) * (1 - p) * (1 - p);
}

}  // namespace

std::optional<MotionKind> ClipMotion::Parse(std::string_view name) {
    for (const Named& n : kNames)
        if (name == n.name) return n.kind;
    return std::nullopt;
}

const char* ClipMotion::Name(MotionKind kind) {
    for (const Named& n : kNames)
        if (n.kind == kind) return n.name;
    return "none";
}

// Takes the word before the first separator, in lower case: "Walk_left" gives Walk, but "walking"
// gives None because the whole word must match.
MotionKind ClipMotion::FromName(std::string_view clip) {
    std::string word;
    for (char c : clip) {
        if (c == '_' || c == '-' || c == ' ') break;
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (word == "frames") return MotionKind::None;  // a sequence needs its frame count in the data
    return Parse(word).value_or(MotionKind::None);
}

ClipMotionEntry ClipMotion::Of(const ClipAnimation& anim) {
    if (!anim.motion.empty()) {
        // An unknown motion word is not an error here; the search goes on with the table and the
        // name. The empty prop leaves the choice to DefaultProp.
        if (auto k = Parse(anim.motion)) return {*k, {}};
    }
    if (const auto* table = Table()) {
        if (auto it = table->find(anim.name); it != table->end()) return it->second;
    }
    return {FromName(anim.name), {}};
}

// Default props are named after their family, so Sleep uses the prop "sleep". The empty string
// means no prop.
std::string ClipMotion::DefaultProp(MotionKind kind) {
    switch (kind) {
        case MotionKind::Work: case MotionKind::Sleep: case MotionKind::Sit: case MotionKind::Talk:
        case MotionKind::Cheer: case MotionKind::Sad: case MotionKind::Door: case MotionKind::Appear:
        case MotionKind::Disappear:
            return Name(kind);
        default:
            return "";
    }
}

// Offsets are fractions of the figure's height, with positive dy upwards, and rotation is in
// degrees. Time past the end holds the last pose, and a duration of 0 or less shows that pose at
// once. Families meant to cycle use whole sine periods, so the pose at p = 1 meets the one at p =
// 0.
FigurePose ClipMotion::At(MotionKind kind, float time, float duration) {
    const float p = duration > 0 ? Clamp01(time / duration) : 1;
    const float wave = std::sin(kTau * p);
    FigurePose f;
    // Families without a prop must set this back to 0, since ClipFigure::At reads it to decide
    // whether to name a prop picture.
    f.propAlpha = 1;
    switch (kind) {
        case MotionKind::None:
        case MotionKind::Frames:
            f.propAlpha = 0;
            break;
        case MotionKind::Idle:  // breathing: a little taller and narrower, then back
            f.scaleY = 1 + 0.03f * wave;
            f.scaleX = 1 - 0.015f * wave;
            f.propAlpha = 0;
            break;
        case MotionKind::Walk:  // two steps a cycle: a bob per step, leaning into the walk
            // The absolute value gives two bobs, peaking at p = 0.25 and 0.75 with dy = 0.05,
            // where the shadow shrinks to 0.9.
            f.dy = 0.05f * std::fabs(std::sin(kTau * p));
            f.rotation = 6 + 2 * std::sin(2 * kTau * p);
            f.shadow = 1 - f.dy * 2;
            f.propAlpha = 0;
            break;
        case MotionKind::Work:  // busy rocking; the tool bounces at the side
            f.rotation = 7 * std::sin(2 * kTau * p);
            f.dy = 0.02f * std::fabs(std::sin(2 * kTau * p));
            f.propDx = 0.32f, f.propDy = 0.55f + 0.06f * std::fabs(std::sin(2 * kTau * p));
            f.propScaleX = f.propScaleY = 0.35f;
            break;
        case MotionKind::Sleep:  // lying down, breathing slowly; the z's rise and fade
            f.rotation = 78, f.turnAboutCentre = true;
            // Turned about its centre, the lying body would hang at mid height; this lowers it
            // towards the ground.
            f.dy = -0.28f;
            f.scaleY = 1 + 0.03f * wave;
            f.propDx = 0.2f, f.propDy = 0.25f + 0.3f * p;
            f.propAlpha = 1 - p;
            f.propScaleX = f.propScaleY = 0.3f + 0.1f * p;
            f.shadow = 1.3f;
            break;
        case MotionKind::Sit:  // lower, on a seat behind
            f.scaleY = 0.86f + 0.015f * wave;
            f.propBehind = true;
            f.propDy = 0.12f, f.propScaleX = f.propScaleY = 0.55f;
            break;
        case MotionKind::Talk:  // nodding; the speech bubble pulses
            f.rotation = 3 * std::sin(3 * kTau * p);
            f.scaleY = 1 + 0.02f * std::sin(3 * kTau * p);
            f.propDx = 0.35f, f.propDy = 0.95f;
            f.propScaleX = f.propScaleY = 0.32f * (1 + 0.1f * std::sin(3 * kTau * p));
            break;
        case MotionKind::Cheer:  // jumping for joy, stretched at the top
            f.dy = 0.12f * std::fabs(wave);
            f.scaleY = 1 + 0.05f * std::fabs(wave);
            f.scaleX = 1 - 0.03f * std::fabs(wave);
            // Adds the jump height so that the prop rises with the figure; dy must be set before
            // this.
            f.propDx = -0.3f, f.propDy = 0.9f + f.dy;
            f.propScaleX = f.propScaleY = 0.35f;
            f.shadow = 1 - f.dy * 2;
            break;
        case MotionKind::Sad:  // slumped, swaying slowly; a tear falls
            f.scaleY = 0.94f;
            f.rotation = -4 + 2 * wave;
            f.propDx = 0.18f, f.propDy = 0.7f - 0.25f * p;
            f.propAlpha = 1 - p * 0.7f;
            f.propScaleX = f.propScaleY = 0.2f;
            break;
        case MotionKind::Door: {  // the door beside swings open in the first half, the figure steps in
            float open = Clamp01(2 * p);
            f.propBehind = true;
            f.propDx = 0.3f, f.propDy = 0;
            // Narrowing stands for the door swinging: at p = 0.25 open is 0.5 and the width 0.7 *
            // 0.6 = 0.42, ending at 0.14.
            f.propScaleX = 0.7f * (1 - 0.8f * open), f.propScaleY = 0.9f;
            f.dx = 0.15f * Clamp01(2 * p - 1);
            break;
        }
        case MotionKind::Appear: {  // pops in: grows past its size and settles; sparkles fade
            float e = EaseOut(p);
            f.alpha = Clamp01(3 * p);
            // At p = 0.5 this is 0.5 + 0.4375 + 0.08 = 1.0175; the sine term is gone at p = 1,
            // leaving full size.
            f.scaleX = f.scaleY = 0.5f + 0.5f * e + 0.08f * std::sin(3.1416f * p);
            f.propAlpha = 1 - p, f.propDy = 0.5f, f.propScaleX = f.propScaleY = 0.6f;
            f.shadow = f.alpha;
            break;
        }
        case MotionKind::Disappear:  // shrinks and fades into a puff
            f.alpha = 1 - p;
            f.scaleX = f.scaleY = 1 - 0.5f * p;
            // The puff is invisible at both ends and full from p = 1/3 to 2/3, where the clamp
            // cuts the peak of 1.5.
            f.propAlpha = Clamp01(1.5f - std::fabs(2 * p - 1) * 1.5f), f.propDy = 0.3f;
            f.propScaleX = f.propScaleY = 0.6f;
            f.shadow = f.alpha;
            break;
        case MotionKind::Spin:  // whole turns, slowing at the end
            f.turnAboutCentre = true;
            // Four full turns, so the figure ends upright; half the time already covers 1260 of
            // the 1440 degrees.
            f.rotation = 360 * 4 * EaseOut(p);
            f.propAlpha = 0;
            break;
        case MotionKind::Tap:  // pressing down and lifting again
            f.dy = -0.1f * std::sin(3.1416f * p);
            f.scaleY = 1 - 0.06f * std::sin(3.1416f * p);
            f.propAlpha = 0;
            break;
    }
    return f;
}

// A bad row is reported in `errors` and skipped while the others are kept. A value of "work
// hammer" gives Work with the prop "hammer", and "work" alone leaves the prop empty.
std::map<std::string, ClipMotionEntry> ClipMotion::ParseTable(const nlohmann::json& doc, std::vector<std::string>& errors) {
    std::map<std::string, ClipMotionEntry> out;
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
        errors.push_back("motion table: needs an object \"clips\" of clip name -> \"family [prop]\"");
        return out;
    }
    for (const auto& [clip, v] : doc["clips"].items()) {
        // A value that is not a string becomes empty text, which Parse refuses below, so it is
        // reported like any other bad row.
        std::string text = v.is_string() ? v.get<std::string>() : std::string();
        std::string family = text.substr(0, text.find(' '));
        std::string prop = text.find(' ') == std::string::npos ? "" : text.substr(text.find(' ') + 1);
        auto kind = Parse(family);
        // The prop name becomes part of a sprite address, so only letters, digits and underscores
        // pass. A second space fails too: "work big hammer" is refused.
        bool propOk = prop.size() <= 40 && std::all_of(prop.begin(), prop.end(), [](char c) {
                          return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                      });
        // Frames is refused because a table row has no place for a frame count.
        if (!kind || *kind == MotionKind::Frames || !propOk || clip.empty() || clip.size() > 80) {
            errors.push_back("motion table: clip \"" + clip + "\": \"" + text +
                             "\" is not a motion family with an optional prop name");
            continue;
        }
        out[clip] = {*kind, prop};
    }
    return out;
}

// Cheap enough to call on every draw: after the first call it returns at once. A failed load is
// not tried again until Reset.
void ClipMotion::RequestTable() {
    TableState& t = T();
    if (t.requested) return;
    t.requested = true;
    Assets::LoadJson(kTableAddress, [generation = t.generation](const Loaded<nlohmann::json>& j) {
        // A load begun before a Reset must not fill the state that came after it.
        if (generation != T().generation) return;
        std::vector<std::string> errors;
        std::map<std::string, ClipMotionEntry> table;
        if (!j) {
            errors.push_back(std::string("motion table ") + kTableAddress + ": " + j.error);
        } else {
            table = ParseTable(*j, errors);
        }
        for (const std::string& e : errors) Log::Error(e);
        // Stored even after a failure, as an empty table, so that Table() stops being null and
        // ClipFigure begins to note clips without a motion.
        T().table = std::make_shared<const std::map<std::string, ClipMotionEntry>>(std::move(table));
    });
}

void ClipMotion::SetTable(std::map<std::string, ClipMotionEntry> table) {
    // Keeps a later RequestTable from loading over the table given here.
    T().requested = true;
    T().table = std::make_shared<const std::map<std::string, ClipMotionEntry>>(std::move(table));
}

// The pointer lasts only until the table is replaced or reset, so look it up anew instead of
// keeping it.
const std::map<std::string, ClipMotionEntry>* ClipMotion::Table() {
    return T().table.get();
}

void ClipMotion::Reset() {
    // Carried over the reset and raised by one; starting again from 0 could match a load that is
    // still pending.
    uint64_t g = T().generation + 1;
    T() = TableState{};
    T().generation = g;
}

}  // namespace engine
