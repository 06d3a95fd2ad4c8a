#pragma once
// Draws the outlines of its node's box colliders in `_color` after the world has been drawn (the
// engine's boxes are the 2D ones: four edges each, in world space, turned with the node).

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

class BoxColliderGizmo : public engine::Component {
public:
    void SetColor(engine::Color c) { _color = c; }
    engine::Color color() const { return _color; }
    // The world-space edges of every box collider of the node (none without colliders).
    std::vector<std::pair<engine::Vec2, engine::Vec2>> Edges() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Color _color{0, 1, 0, 1};
    int pass_ = 0;
};
