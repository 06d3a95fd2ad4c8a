#pragma once
// Base of everything a canvas draws: colour and alpha, whether it catches pointer events (raycast
// target), and the material variant: normal, gray (desaturated) or outline (an outline of the
// graphic's shape in its own colour and size; each graphic keeps its own). Selectables tint it
// through a separate transition colour, so game code setting `color` is never overwritten.

#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class RectTransform;

enum class UiMaterial { Normal, Gray, Outline };

struct UiDrawContext {
    Renderer& renderer;
    float alpha = 1;  // canvas-group alpha over this graphic
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    UiMaterial material() const { return material_; }
    void SetMaterial(UiMaterial m) { material_ = m; }
    void SetGray(bool on) { material_ = on ? UiMaterial::Gray : UiMaterial::Normal; }
    bool gray() const { return material_ == UiMaterial::Gray; }
    void SetOutline(bool on, Color c = Color::Black(), float size = 2);
    Color outlineColor() const { return outlineColor_; }
    float outlineSize() const { return outlineSize_; }

    Color transitionTint() const { return transitionTint_; }
    void SetTransitionTint(Color c) { transitionTint_ = c; }

    RectTransform* rectTransform() const;
    // Hit test at a screen point (design pixels, y down): inside the rect by default.
    virtual bool Raycast(Vec2 screen) const;
    // Preferred size for layout (negative: no preference).
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }

protected:
    // Sets a field that layouts read, marking the layout dirty when the value changes.
    template <class T, class V>
    void Change(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        MarkLayoutDirty();
    }
    void MarkLayoutDirty();

public:

    void Draw(UiDrawContext& ctx);
    std::optional<float> GraphicAlpha() const override { return color_.a; }

protected:
    virtual void OnDraw(UiDrawContext& ctx) = 0;
    // The colour to draw with: colour x transition tint x group alpha.
    Color DrawColor(const UiDrawContext& ctx) const;
    // Drawing in the node's local space (y up, relative to the pivot), for graphics that build their
    // own shapes: a rectangle (flat, or a texture region), a straight line of a width, a round dot.
    void DrawLocalRect(UiDrawContext& ctx, const Rect& local, Color tint, const Texture* tex = nullptr,
                       Rect src = {}) const;
    void DrawLocalLine(UiDrawContext& ctx, Vec2 from, Vec2 to, float width, Color tint) const;
    void DrawLocalDisc(UiDrawContext& ctx, Vec2 centre, float radius, Color tint) const;

private:
    Color color_ = Color::White();
    Color transitionTint_ = Color::White();
    bool raycastTarget_ = true;
    UiMaterial material_ = UiMaterial::Normal;
    Color outlineColor_ = Color::Black();
    float outlineSize_ = 2;
};

// Draws `texture` (or a flat colour when null) into a quad, with the material of `g`.
void DrawQuad(Renderer& r, const Texture* texture, const Rect& src, const UiQuad& quad, Color tint,
              bool gray);
// The shape of a texture in white with its alpha, for outlines (made once per texture, kept).
std::shared_ptr<Texture> SilhouetteOf(const Texture& texture);

}  // namespace engine
