/*
 * Enabling the component registers a render pass, and that pass asks for the collider edges anew
 * each time it runs, so a moved node or resized box needs no notification. The corners go through
 * the node's transform into world space, then through the main camera to the screen. The pass id
 * is what links enabling to disabling: it is kept so that the pass can be removed again.
 */
#include "ui/widgets/BoxColliderGizmo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/Renderer.h"

std::vector<std::pair<engine::Vec2, engine::Vec2>> BoxColliderGizmo::Edges() const {
    std::vector<std::pair<engine::Vec2, engine::Vec2>> out;
    for (auto* box : node()->GetComponents<engine::BoxCollider2D>()) {
        engine::Vec2 c = box->offset(), h = box->size() * 0.5f;
        engine::Vec2 local[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
        engine::Vec2 world[4];
        for (int i = 0; i < 4; ++i) world[i] = transform()->TransformPoint(engine::Vec3(local[i])).xy();
        // The modulo closes the outline: edge 3 runs from corner 3 back to corner 0.
        for (int i = 0; i < 4; ++i) out.emplace_back(world[i], world[(i + 1) % 4]);
    }
    return out;
}

void BoxColliderGizmo::OnEnable() {
    // The pass runs long after this call returns, so it captures a handle instead of `this`.
    engine::Handle<engine::Component> self(this);
    pass_ = engine::Render::AddPass(engine::Render::kWorldPass + 1, [self](engine::Renderer& r) {
        auto* g = static_cast<BoxColliderGizmo*>(self.get());
        engine::Camera* cam = engine::Camera::main();
        if (!g || !cam) return;
        // Each edge as a run of one-pixel dots (the renderer draws rectangles only).
        for (const auto& [a, b] : g->Edges()) {
            engine::Vec2 p = cam->WorldToScreenPoint(engine::Vec3(a)), q = cam->WorldToScreenPoint(engine::Vec3(b));
            // An edge 2.5 pixels long gives 3 steps and 4 dots; the minimum of 1 avoids dividing
            // by zero on an edge of no length.
            int steps = std::max(1, static_cast<int>(std::ceil((q - p).Length())));
            for (int i = 0; i <= steps; i += 1) {
                engine::Vec2 d = p + (q - p) * (static_cast<float>(i) / static_cast<float>(steps));
                r.FillRect({d.x, d.y, 1, 1}, g->color());
            }
        }
    });
}

void BoxColliderGizmo::OnDisable() {
    if (pass_) engine::Render::RemovePass(pass_);
    pass_ = 0;
}
