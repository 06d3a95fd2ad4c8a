#pragma once
// The shared frame of the common popups: a full-screen root (its own graphic stays clear) with a
// centred panel, on the Window layer with the dimming mask beneath.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}
class BaseView;

namespace PopupLayout {

// Sets the popup flags on `view` and returns the centred panel "Bg" of `size`.
engine::Node* Frame(engine::Node& root, BaseView& view, engine::Vec2 size, bool touchMaskClose);
// A close button "btnClose" at the panel's upper-right corner.
engine::Node* CloseButton(engine::Node* panel, engine::Vec2 panelSize);

}  // namespace PopupLayout
