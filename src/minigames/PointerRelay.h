#pragma once
// A component that hands the pointer's down, drag and up over its node to the game's model (in
// design pixels); the replay games whose play is a press and drag rather than a tap use it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

class PointerRelay : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler {
public:
    std::function<void(engine::Vec2)> onDown, onMove, onUp;
    void OnPointerDown(engine::PointerEventData& e) override {
        if (onDown) onDown(e.position);
    }
    void OnDrag(engine::PointerEventData& e) override {
        if (onMove) onMove(e.position);
    }
    void OnPointerUp(engine::PointerEventData& e) override {
        if (onUp) onUp(e.position);
    }
};
