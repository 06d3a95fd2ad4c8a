#pragma once
// The placeholder figure of a skeleton: a rounded box in the skeleton's colour (times a tint) with
// the skeleton's name and the playing clip's name on it, so a player sees what plays.

#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Renderer.h"

namespace engine {

class ClipFigure {
public:
    // `clip` is what the state reports playing ("idle", "walk, wave" or "<none>").
    static void Draw(Renderer& r, const Rect& dst, const SkeletonData& data, const std::string& clip,
                     const Color& tint = Color::White());
    // A rounded box: corner radius clamped to half the shorter side.
    static void FillRounded(Renderer& r, const Rect& box, float radius, const Color& color);
};

}  // namespace engine
