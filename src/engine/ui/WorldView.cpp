/*
 * Hands the camera this graphic's current screen rectangle before every DrawView, so a moved or
 * resized rectangle applies to that same draw.
 */
#include "engine/ui/WorldView.h"

#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void WorldView::OnDraw(UiDrawContext& ctx) {
    Camera* cam = camera_.get();
    if (!cam || !cam->isView() || !cam->isActiveAndEnabled()) return;
    Rect rect = rectTransform()->ScreenRect();
    if (rect.Empty()) return;
    cam->SetViewport(rect);
    SpriteRenderer::DrawView(ctx.renderer, *cam);
}

}  // namespace engine
