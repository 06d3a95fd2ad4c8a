/*
 * Converts between screen pixels and world units around the camera's position, and keeps the
 * enabled cameras in one shared list. OnEnable and OnDisable maintain that list in enabling order;
 * main and Views divide it by isView.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"

namespace engine {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

bool Camera::DrawsLayer(const std::string& sortingLayer) const {
    return std::find(viewLayers_.begin(), viewLayers_.end(), sortingLayer) != viewLayers_.end();
}

// size_ is half the visible height in world units: a viewport 720 high with size_ 5 gives 72
// pixels per unit.
float Camera::pixelsPerUnit() const {
    return viewport_.height / (2 * size_);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
    Vec3 c = transform()->position();
    float ppu = pixelsPerUnit();
    Vec2 mid = viewport_.center();
    // y runs the opposite way on the screen, hence the minus.
    return {c.x + (s.x - mid.x) / ppu, c.y - (s.y - mid.y) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 c = transform()->position();
    float ppu = pixelsPerUnit();
    Vec2 mid = viewport_.center();
    return {mid.x + (w.x - c.x) * ppu, mid.y - (w.y - c.y) * ppu};
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (c->isView()) continue;
        if (c->node()->tag() == "MainCamera") return c;
        // Fallback when no camera has the tag: the one enabled earliest.
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::Views() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled()) {
        if (c->isView()) out.push_back(c);
    }
    return out;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}
void Camera::Reset() {
    Enabled().clear();
}

}  // namespace engine
