#pragma once
// Draws the particle emitter of its node on a UI canvas: particles leave from the centre of the
// node's rect, one unit per design pixel, tinted by the graphic's colour and alpha.

#include "engine/ui/Graphic.h"

namespace engine {

class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { SetRaycastTarget(false); }
    HM_CLONEABLE(ParticleGraphic)

protected:
    void OnDraw(UiDrawContext& ctx) override;
};

}  // namespace engine
