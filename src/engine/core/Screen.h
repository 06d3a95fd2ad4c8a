#pragma once
// The logical screen: the portrait design size the game is laid out in (720x1280). The renderer
// scales it to the window and letterboxes it; pointer positions arrive in these logical pixels,
// y-down from the top-left corner. UI world space is the same pixels, y-up from the bottom-left.

#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) { width_ = w, height_ = h; }
    static Vec2 ScreenToUi(Vec2 s) { return {s.x, height_ - s.y}; }
    static Vec2 UiToScreen(Vec2 u) { return {u.x, height_ - u.y}; }
    // Where a world-space point shows on screen. The main camera installs its mapping; without
    // one, world space is UI space (used by the test driver to tap world objects).
    using WorldMapping = std::function<Vec2(Vec3 world)>;
    static void SetWorldToScreen(WorldMapping m) { worldToScreen_ = std::move(m); }
    static Vec2 WorldToScreen(Vec3 world) {
        return worldToScreen_ ? worldToScreen_(world) : UiToScreen({world.x, world.y});
    }
    static void Reset() {
        width_ = kDesignWidth, height_ = kDesignHeight;
        worldToScreen_ = nullptr;
    }

private:
    static inline int width_ = kDesignWidth;
    static inline int height_ = kDesignHeight;
    static inline WorldMapping worldToScreen_;
};

}  // namespace engine
