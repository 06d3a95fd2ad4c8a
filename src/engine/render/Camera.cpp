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

float Camera::pixelsPerUnit() const {
    return kDesignHeight / (2 * size_);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
    Vec3 c = transform()->position();
    float ppu = pixelsPerUnit();
    return {c.x + (s.x - kDesignWidth / 2) / ppu, c.y - (s.y - kDesignHeight / 2) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 c = transform()->position();
    float ppu = pixelsPerUnit();
    return {kDesignWidth / 2 + (w.x - c.x) * ppu, kDesignHeight / 2 - (w.y - c.y) * ppu};
}

Camera* Camera::main() {
    auto& cams = Enabled();
    for (Camera* c : cams) {
        if (c->node()->tag() == "MainCamera") return c;
    }
    return cams.empty() ? nullptr : cams.front();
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
