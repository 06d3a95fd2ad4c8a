/*
 * Registers a draw callback while the component is enabled and fills the node's screen rectangle
 * from it.
 */
#include "engine/testing/ColorRect.h"

#include "engine/core/Node.h"
#include "engine/render/Render.h"

namespace engine {

void ColorRect::OnEnable() {
    pass_ = Render::AddPass(Render::kUiPass + order, [this](Renderer& r) {
        Rect s = node()->rectTransform() ? node()->rectTransform()->ScreenRect() : Rect();
        Vec3 scale = transform()->lossyScale();
        // A node scaled to nothing or a fully transparent colour draws nothing.
        if (scale.x == 0 || scale.y == 0 || color.a <= 0) return;
        r.FillRect(s, color);
    });
}

void ColorRect::OnDisable() {
    Render::RemovePass(pass_);
    pass_ = 0;
}

}  // namespace engine
