#pragma once
// The look every window shares. Shapes come from the art map's theme recipes (rounded, outlined,
// with a shadow, nine-sliced so they stretch to any box) tinted by the colour a layout gives;
// buttons darken when pressed and gray out when disabled; bars are rounded tracks. After a window's
// layout is built, Finish gives each label a colour readable on what is behind it (at least 3:1)
// and a LabelFit so its text stays inside its box; labels made later get the same pass. Audit lists where a window breaks those rules.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Node;
class Image;
class Text;
}  // namespace engine

namespace Theme {

enum class Shape { Panel, Button, Track, Fill, Card, Dot };

inline constexpr engine::Color kTextDark{0.30f, 0.17f, 0.16f, 1};
inline constexpr engine::Color kTextLight{1, 1, 1, 1};
inline constexpr float kMinContrast = 3.0f;

// The art address of a shape, e.g. "Theme/panel".
std::string Address(Shape shape);
// Draws `image` as the shape (sliced), keeping its colour as the tint.
void Skin(engine::Image* image, Shape shape);
// Whether a flat layout panel of this colour and size takes the card look (opaque, not a whole page).
bool TakesCard(engine::Color color, float width, float height);

// WCAG contrast ratio of two opaque colours (1..21).
float Contrast(engine::Color a, engine::Color b);
// The colour a label sits on inside its window: the last image drawn before it under its centre
// (alpha blended over the ones below); false when nothing of the window is behind it.
bool Backdrop(const engine::Text& text, engine::Node& root, engine::Color& out);

// After a layout: readable colours and fitting sizes for every label under `root`.
void Finish(engine::Node& root);
// The same for the labels under `root` that have not had it yet (no LabelFit): the cells a window
// creates and fills after it opened.
void FinishNew(engine::Node& root);

// On a window's root: runs Finish when the window first wakes, placed and sized on its canvas, then
// FinishNew after a frame's updates that changed the scene's tree, so a cell made while the window
// is open reads as well.
class ThemeFinish : public engine::Component {
public:
    HM_CLONEABLE(ThemeFinish)

protected:
    void Start() override;
    void LateUpdate() override;

private:
    uint64_t seenTree_ = 0;  // the scene's tree version at the last pass: none runs while it holds
};

struct Problem {
    std::string path;  // the label's path under the root
    std::string what;  // "clipped: ..." or "contrast 2.1:1 ..."
};
std::vector<Problem> Audit(engine::Node& root);

}  // namespace Theme
