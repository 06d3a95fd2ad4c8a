#pragma once
// A jigsaw piece's drag handle: hands the drag's movement (canvas units) and its end to the window.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

class PictureGameCell : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    std::function<void(engine::Vec2 delta)> onDrag;
    std::function<void()> onEnd;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& e) override {
        if (onDrag) onDrag(e.canvasDelta);
    }
    void OnEndDrag(engine::PointerEventData&) override {
        if (onEnd) onEnd();
    }
};
