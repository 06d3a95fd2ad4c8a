#pragma once
// Keeps a label inside its box: when its text (or box) changes and the text no longer fits, the
// font shrinks a point at a time, down to 60% of the size the layout gave it, and grows back when
// a shorter text comes. A number like "100/100" then stays whole in a narrow box instead of
// wrapping and losing its second line. The check runs only when the text or the box changed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

class LabelFit : public engine::Component {
public:
    HM_CLONEABLE(LabelFit)
    static constexpr float kSmallest = 0.6f;  // of the layout's font size

    // Fits the text now; true when it fits (at some size down to the smallest).
    bool Fit();
    // Whether the text draws whole in its box at its current size.
    static bool Fits(const engine::Text& text);

protected:
    void LateUpdate() override;

private:
    int baseSize_ = 0;
    int fittedSize_ = 0;
    std::string fittedText_;
    engine::Vec2 fittedBox_{-1, -1};
};
