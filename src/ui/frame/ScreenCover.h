#pragma once
// What a window over the whole screen hides. While the topmost window that covers the screen
// (BaseView::coversScreen: shown, not opening or closing) is up, the windows below it, the lower
// layers and the world of the main camera (its scene root: the house with its labels) are covered:
// still active, but neither updated nor drawn nor hit (engine::Node::SetCovered). They come back
// the frame that window starts to close.

#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Node;
}
class BaseView;

class ScreenCover {
public:
    // Once a frame after the updates (the window manager's sort hook), before the layouts.
    static void Apply();
    static BaseView* Cover();  // the window that covers the screen now, or null
    static void Reset();       // uncovers everything it covered

private:
    static void Set(std::vector<engine::Node*> nodes);
    static inline std::vector<engine::Handle<engine::Node>> covered_;
};
