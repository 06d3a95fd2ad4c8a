#pragma once
// A flat rectangle filling its node's RectTransform on screen, drawn in the UI passes. A minimal
// drawable for engine demos and tests (the UI toolkit has the real images).

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class ColorRect : public Component {
public:
    ColorRect() = default;
    ColorRect(const ColorRect& o) : Component(o), color(o.color), order(o.order) {}
    HM_CLONEABLE(ColorRect)
    Color color = Color::White();
    int order = 0;  // added to the first UI pass

    std::optional<float> GraphicAlpha() const override { return color.a; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int pass_ = 0;
};

}  // namespace engine
