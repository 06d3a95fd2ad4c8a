/*
 * Builds one tween per step on a UI component of the target, looked up each time DoAnimation runs.
 * A missing component passes null to Finish in place of a tween. The target itself is used
 * untested, so it must not be null.
 */
#include "ui/uiec/UIECGraphicSteps.h"

#include "engine/core/Node.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace UIEC {

using engine::UiTweens;

void Fade::Fields(UIECFields& f) {
    // The base fields must be visited too: UIECLoader refuses a description holding a key that no
    // Field call asked for.
    UIECTweenStep::Fields(f);
    f.Field("value", value);
}

engine::SequencePtr Fade::DoAnimation(engine::Node* target) {
    auto* g = target->GetComponent<engine::Graphic>();
    return Finish(g ? UiTweens::Fade(g, value, duration) : nullptr);
}

engine::SequencePtr UIColor::DoAnimation(engine::Node* target) {
    auto* g = target->GetComponent<engine::Graphic>();
    // PickColor is called while the sequence is being built, so the colour is settled before the
    // tween starts to play.
    return Finish(g ? UiTweens::ColorTo(g, PickColor(), duration) : nullptr);
}

engine::SequencePtr BlendableColor::DoAnimation(engine::Node* target) {
    auto* g = target->GetComponent<engine::Graphic>();
    return Finish(g ? UiTweens::BlendableColor(g, PickColor(), duration) : nullptr);
}

void FillAmount::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("to", to);
}

engine::SequencePtr FillAmount::DoAnimation(engine::Node* target) {
    auto* image = target->GetComponent<engine::Image>();
    return Finish(image ? UiTweens::FillAmount(image, to, duration) : nullptr);
}

void SliderValue::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    // The quoted name is the JSON key, so renaming it breaks descriptions that use it.
    f.Field("value", value);
}

engine::SequencePtr SliderValue::DoAnimation(engine::Node* target) {
    auto* slider = target->GetComponent<engine::Slider>();
    return Finish(slider ? UiTweens::Value(slider, value, duration, false) : nullptr);
}

void CanvasGroupAlpha::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("to", to);
}

engine::SequencePtr CanvasGroupAlpha::DoAnimation(engine::Node* target) {
    auto* group = target->GetComponent<engine::CanvasGroup>();
    return Finish(group ? UiTweens::Fade(group, to, duration) : nullptr);
}

}  // namespace UIEC
