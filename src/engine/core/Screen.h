#pragma once
// The logical screen: the portrait design size the game is laid out in (720x1280). The renderer
// scales it to the window and letterboxes it; pointer positions arrive in these logical pixels,
// y-down from the top-left corner. UI world space is the same pixels, y-up from the bottom-left.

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
    static void Reset() { width_ = kDesignWidth, height_ = kDesignHeight; }

private:
    static inline int width_ = kDesignWidth;
    static inline int height_ = kDesignHeight;
};

}  // namespace engine
