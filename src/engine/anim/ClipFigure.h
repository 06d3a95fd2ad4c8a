#pragma once
// The figure of a skeleton: the skeleton's picture from the art map ("Figures/<skeleton name>", a
// character composed of colour-emoji glyphs with its outfit on it, or a machine, a wheel, a hand),
// posed by the motion family of the playing clip (ClipMotion) at the clip's time, with the family's
// prop beside it ("Figures/Props/<prop>") and, for characters, a soft shadow ("Figures/shadow").
// A "frames" clip shows its pictures in turn ("Figures/<skeleton>/<clip>_<n>", n from 1).
// Pictures come from the sprite cache (painted once on the asset workers); until one is there, or
// when its address has no recipe, that piece is left out: a figure never draws a box or a name.

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipMotion.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Renderer.h"

namespace engine {

class ClipFigure {
public:
    static constexpr const char* kFolder = "Assets/AddressableAsset/Figures/";

    // What the figure of `data` shows while `anim` (null: none) is at `time` seconds.
    struct Frame {
        std::string picture;  // the body's sprite address
        std::string prop;     // the prop's sprite address ("" for none)
        FigurePose pose;
        MotionKind kind = MotionKind::None;
    };
    static Frame At(const SkeletonData& data, const ClipAnimation* anim, float time);

    // Asks for the pictures the figure shows now, so that they are painted before it is drawn
    // (the clip player calls it as the clip advances; a cached picture is a lookup).
    static void Prefetch(const SkeletonData& data, const TrackEntry* entry);

    // Draws the figure into `dst` (design space, y down), mirrored when `flipX` (facing right).
    static void Draw(Renderer& r, const Rect& dst, const SkeletonData& data, const TrackEntry* entry,
                     const Color& tint = Color::White(), bool flipX = false);
};

}  // namespace engine
