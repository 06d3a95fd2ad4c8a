#pragma once
// Draws a sprite in world space at its node's transform: the sprite's pivot sits at the world
// position, its size is its pixel size / pixelsPerUnit times the world scale (a negative scale
// mirrors), and it turns with the world z rotation. World sprites draw through the main camera,
// back to front by sorting layer, then sorting order, then farther z first, then enable order.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

class SpriteRenderer : public Component {
public:
    HM_CLONEABLE(SpriteRenderer)

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }
    bool gray() const { return gray_; }
    void SetGray(bool on) { gray_ = on; }
    const std::string& sortingLayerName() const { return layer_; }
    void SetSortingLayerName(std::string name) { layer_ = std::move(name); }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    std::optional<float> GraphicAlpha() const override { return color_.a; }

    // Where the sprite lands on the design screen through `camera` (before rotation).
    TextureDraw Placement(const Camera& camera) const;

    // The renderers the world pass draws, in draw order.
    static std::vector<SpriteRenderer*> DrawOrder();
    // Draws every enabled sprite renderer through the main camera (the world render pass), but for
    // the sorting layers of enabled view cameras.
    static void DrawWorld(Renderer& renderer);
    // Draws the sprites of a view camera's sorting layers into its viewport, clipped to it (the UI's
    // WorldView calls it in the UI's draw order).
    static void DrawView(Renderer& renderer, const Camera& camera);
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false, gray_ = false;
    std::string layer_ = "Default";
    int order_ = 0;
    uint64_t enableSeq_ = 0;
};

}  // namespace engine
