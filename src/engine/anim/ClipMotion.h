#pragma once
// How a skeleton's figure moves while a clip plays: each clip belongs to a motion family (idle
// breathing, a walking bob and lean, work, sleep, sit, talk, cheer, sad, a door opening, appear and
// disappear, a spin, a tap, or a sequence of pictures), and the family gives the figure's pose at
// any point of the clip. The pose only moves the picture; the clip's duration and events stay the
// clip data's own.
//
// A clip's family is, in order: the clip data's "motion", the motion table (assets/art/motions.json,
// clip name -> "family [prop]", read once on the asset workers), or the clip name's first word that
// names a family ("Walk_L_Up" walks, "idle" breathes). A clip with none has no motion: the figure
// stands still and ClipFigure logs it once (the art check fails on that line).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

enum class MotionKind { None, Idle, Walk, Work, Sleep, Sit, Talk, Cheer, Sad, Door, Appear, Disappear, Spin, Tap, Frames };

// A figure's pose, relative to its standing picture: offsets in figure heights (y up), rotation in
// degrees clockwise about the feet (the centre for spins), scales about the feet, opacity; and the
// family's prop (a picture beside the figure), its offset in figure heights and its own scale.
struct FigurePose {
    float dx = 0, dy = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool turnAboutCentre = false;
    float propAlpha = 0, propDx = 0, propDy = 0, propScaleX = 1, propScaleY = 1;
    bool propBehind = false;  // drawn behind the figure (a chair, a door)
    float shadow = 1;         // the shadow's size and opacity
};

struct ClipMotionEntry {
    MotionKind kind = MotionKind::None;
    std::string prop;  // the prop's picture name (Figures/Props/<prop>); the family's own when ""
};

class ClipMotion {
public:
    static constexpr const char* kTableAddress = "art/motions.json";

    static std::optional<MotionKind> Parse(std::string_view name);  // "walk" -> Walk
    static const char* Name(MotionKind kind);
    // The family of a clip name from its first word (split at '_', '-' and ' ', case ignored).
    static MotionKind FromName(std::string_view clip);
    // The family and prop of a clip as ClipFigure draws it (see the header's order).
    static ClipMotionEntry Of(const ClipAnimation& anim);
    // The pose at `time` seconds into a clip of `duration` (looping clips pass the wrapped time).
    static FigurePose At(MotionKind kind, float time, float duration);
    // The prop name a family shows ("" for none).
    static std::string DefaultProp(MotionKind kind);

    // The motion table: parses a document ({"clips": {name: "family [prop]"}}); bad entries are
    // left out, each with an error naming it.
    static std::map<std::string, ClipMotionEntry> ParseTable(const nlohmann::json& doc, std::vector<std::string>& errors);
    // Starts reading the table once (later frames see it); a test may set it instead.
    static void RequestTable();
    static void SetTable(std::map<std::string, ClipMotionEntry> table);
    static const std::map<std::string, ClipMotionEntry>* Table();  // null until read
    static void Reset();
};

}  // namespace engine
