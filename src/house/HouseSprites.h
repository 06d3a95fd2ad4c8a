#pragma once
// Pictures of the house scene by resource name. A name from content is a plain file stem (letters,
// digits, '_' and '-'); anything else is refused with one error line and draws the placeholder, so
// content never reaches outside the asset folder. A missing file draws its placeholder (the sprite
// service logs it once).

#include <string>

namespace engine {
class SpriteRenderer;
}

class HouseSprites {
public:
    // Loads folder + resource + ".png" onto `renderer` (if it still exists when the picture
    // arrives); the renderer's node then takes the resource name.
    static void Load(engine::SpriteRenderer* renderer, const std::string& folder, const std::string& resource);
    static std::string Address(const std::string& folder, const std::string& resource);  // "" when refused
};
