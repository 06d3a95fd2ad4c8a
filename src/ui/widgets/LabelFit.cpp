/*
 * LateUpdate compares the text, font size and box with what the last fit stored, and calls Fit on
 * a difference. Fit starts again from the base size each time, which is how a label grows back,
 * then steps down until Fits agrees or the floor is reached.
 */
#include "ui/widgets/LabelFit.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

// Height matters only under Truncate and width only under Overflow. Half a unit is tolerated: a
// box 40 high takes a preferred height of 40.5.
bool LabelFit::Fits(const engine::Text& text) {
    const engine::RectTransform* rt = text.node()->rectTransform();
    if (!rt || text.text().empty()) return true;
    engine::Vec2 box = rt->size();
    bool tall = text.verticalOverflow() == engine::VerticalWrapMode::Truncate &&
                text.preferredHeight() > box.y + 0.5f;
    bool wide = text.horizontalOverflow() == engine::HorizontalWrapMode::Overflow &&
                text.preferredWidth() > box.x + 0.5f;
    return !tall && !wide;
}

bool LabelFit::Fit() {
    auto* text = node()->GetComponent<engine::Text>();
    const engine::RectTransform* rt = node()->rectTransform();
    if (!text || !rt) return true;
    // A size the code set since the last fit is the new base.
    if (baseSize_ == 0 || text->fontSize() != fittedSize_) baseSize_ = text->fontSize();
    // Rounded up: a base of 24 gives 14.4, so the floor is 15.
    const int smallest = std::max(1, int(std::ceil(baseSize_ * kSmallest)));
    int size = baseSize_;
    text->SetFontSize(size);
    while (!Fits(*text) && size > smallest) text->SetFontSize(--size);
    // Stored after shrinking, so the fit's own size change is not taken for a new base.
    fittedSize_ = text->fontSize();
    fittedText_ = text->text();
    fittedBox_ = rt->size();
    return Fits(*text);
}

void LabelFit::LateUpdate() {
    auto* text = node()->GetComponent<engine::Text>();
    const engine::RectTransform* rt = node()->rectTransform();
    if (!text || !rt) return;
    engine::Vec2 box = rt->size();
    if (text->text() == fittedText_ && text->fontSize() == fittedSize_ && box.x == fittedBox_.x &&
        box.y == fittedBox_.y) {
        return;
    }
    Fit();
}
