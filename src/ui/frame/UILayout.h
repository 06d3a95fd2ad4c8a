#pragma once
// Small builders for window layouts: panels, labels, buttons and icons on the 720x1280 design,
// drawn in the theme's shapes (Theme.h). Positions are the node's centre relative to its parent's centre, y up; sizes in canvas
// units. Every builder returns the node it made so layouts can go on below it.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace engine {
class Node;
class Image;
class Button;
}  // namespace engine
class ProgressBar;
class UIRedPoint;
enum class ProgressBarMode : int;

namespace UILayout {

// The palette of the common popups (button colours dark enough for white captions).
inline constexpr engine::Color kDim{0, 0, 0, 0.6f};
inline constexpr engine::Color kPanel{0.98f, 0.95f, 0.88f, 1};
inline constexpr engine::Color kTitleBar{0.95f, 0.72f, 0.45f, 1};
inline constexpr engine::Color kTextDark{0.36f, 0.22f, 0.23f, 1};
inline constexpr engine::Color kConfirm{0.27f, 0.62f, 0.33f, 1};
inline constexpr engine::Color kCancel{0.80f, 0.36f, 0.27f, 1};
inline constexpr engine::Color kVideo{0.24f, 0.47f, 0.80f, 1};
inline constexpr engine::Color kIcon{0.85f, 0.85f, 0.85f, 1};

// A UI node of `size` centred at `pos` under `parent`.
engine::Node* Rect(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size);
// A UI node stretched over the whole of `parent`.
engine::Node* Stretch(const std::string& name, engine::Node* parent);
// An image of `color`: the theme's card (rounded, outlined, shadowed) when opaque and smaller
// than a page, else flat (dims, page backgrounds).
engine::Image* Panel(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                     engine::Color color);
// A text; catches no touches.
engine::Text* Label(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                    const std::string& text, int fontSize = 30,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::Color color = kTextDark);
// A button: an image of `color` with a centred caption child named `captionName` (none when empty)
// and the click sound (ButtonClickSound).
engine::Button* MakeButton(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                           engine::Color color, const std::string& caption = "",
                           const std::string& captionName = "Text");

// A red dot (hidden until shown) of `size` centred at `pos`.
UIRedPoint* RedDot(const std::string& name, engine::Node* parent, engine::Vec2 pos, float size = 28);
// A progress bar: a dark track named `name` with its bar image "Bar" over it. Filled bars fill from
// the left; width and height bars grow from the left or bottom edge up to the track's length.
ProgressBar* Bar(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                 ProgressBarMode mode, engine::Color color = kConfirm);

}  // namespace UILayout
