/*
 * Looks up the emitter beside it at each draw and hands it the rect's centre, skipping the work
 * when the tint is fully transparent or either part is absent.
 */
#include "engine/anim/ParticleGraphic.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace engine {

void ParticleGraphic::OnDraw(UiDrawContext& ctx) {
    auto* emitter = node()->GetComponent<ParticleEmitter>();
    if (!emitter || !rectTransform()) return;
    Color tint = DrawColor(ctx);
    if (tint.a <= 0) return;
    Rect r = rectTransform()->ScreenRect();
    emitter->Draw(ctx.renderer, {r.x + r.width / 2, r.y + r.height / 2}, 1, tint);
}

}  // namespace engine
