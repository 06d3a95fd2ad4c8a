/*
 * Converts the texture-coordinate rectangle to texels and draws that region over the element's own
 * rectangle.
 */
#include "ui/widgets/RawImage.h"

#include <cmath>

#include "engine/core/RectTransform.h"

void RawImage::OnDraw(engine::UiDrawContext& ctx) {
    engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    engine::Rect local = rt->rect();
    if (!texture) {
        DrawLocalRect(ctx, local, DrawColor(ctx));
        return;
    }
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Subtracting the floor handles negative starts too: -0.25 becomes 0.75, and a width of 1 is
    // then cut to 0.25.
    float x = uvRect.x - std::floor(uvRect.x), y = uvRect.y - std::floor(uvRect.y);
    engine::Rect src{x * w, y * h, std::fmin(uvRect.width, 1 - x) * w, std::fmin(uvRect.height, 1 - y) * h};
    DrawLocalRect(ctx, local, DrawColor(ctx), texture.get(), src);
}
