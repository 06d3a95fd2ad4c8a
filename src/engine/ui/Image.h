#pragma once
// An image: a sprite drawn simple (stretched, or fitted when preserving its aspect), sliced (nine
// slices by the sprite's borders) or filled (a fraction of it, horizontal, vertical or radial, from a
// chosen origin). No sprite draws a flat rectangle of the colour; a placeholder sprite draws flat in
// its placeholder colour. The outline material draws the sprite's shape around it first.

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    HM_CLONEABLE(Image)
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom-left,
    // 1 top-left, 2 top-right, 3 bottom-right; Radial180 and Radial360 0 bottom, 1 left (180) or
    // right (360), 2 top, 3 right (180) or left (360).

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> s) { Change(sprite_, std::move(s)); }
    // Loads by address (on a later frame; a missing file gives a placeholder).
    void LoadSprite(const std::string& address);

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a) { fillAmount_ = a < 0 ? 0 : a > 1 ? 1 : a; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    float preferredWidth() const override { return sprite_ ? sprite_->width() : 0; }
    float preferredHeight() const override { return sprite_ ? sprite_->height() : 0; }

    // Filled images: whether a point of the rect (fractions 0..1 from the bottom-left) is shown.
    bool FillCovers(float u, float v) const;

protected:
    void OnDraw(UiDrawContext& ctx) override;

private:
    void DrawSimple(UiDrawContext& ctx, const Rect& local, Color tint, const Texture* tex, Rect src,
                    bool gray);
    void DrawFilled(UiDrawContext& ctx, const Rect& local, Color tint, const Texture* tex, Rect src,
                    bool gray);
    Rect DrawRect() const;

    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    int loadTicket_ = 0;
};

// An image of a whole texture, or of a part of it given as a uv rect (fractions, y up).
class RawImage : public Graphic {
public:
    HM_CLONEABLE(RawImage)
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> t) { texture_ = std::move(t); }
    Rect uvRect() const { return uv_; }
    void SetUvRect(Rect r) { uv_ = r; }
    void SetNativeSize();

protected:
    void OnDraw(UiDrawContext& ctx) override;

private:
    std::shared_ptr<const Texture> texture_;
    Rect uv_{0, 0, 1, 1};
};

}  // namespace engine
