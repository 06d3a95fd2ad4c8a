#pragma once
// A UI graphic that draws a texture through a rectangle of texture coordinates (0..1 per axis, or
// beyond for a scrolled texture: the region wraps to its fractional start). Without a texture it
// draws a flat rectangle of its colour.

#include <memory>

#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

class RawImage : public engine::Graphic {
public:
    std::shared_ptr<const engine::Texture> texture;
    engine::Rect uvRect{0, 0, 1, 1};

protected:
    void OnDraw(engine::UiDrawContext& ctx) override;
};
