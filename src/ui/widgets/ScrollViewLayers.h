#pragma once
// Hands the drags of its element on to the outer scroll view; without one the drags are swallowed.

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class ScrollRect;
}

class ScrollViewLayers : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    engine::ScrollRect* ParentScrollRect = nullptr;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};
