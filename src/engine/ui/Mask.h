#pragma once
// Clips the node's children to its rectangle (drawing and hit-testing alike). With showMaskGraphic
// off the node's own graphic is not drawn but still catches pointer events. Rotated masks clip to
// their screen bounding box.

#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    HM_CLONEABLE(Mask)
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

private:
    bool showMaskGraphic_ = true;
};

// The rect-only mask: the same clipping, never a graphic of its own.
class RectMask2D : public Mask {
public:
    HM_CLONEABLE(RectMask2D)
};

}  // namespace engine
