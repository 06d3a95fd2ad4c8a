/*
 * Builds the tweens of the text steps. Each DoAnimation looks up its component on the target when
 * the chain is built, makes a tween from the step's fields and hands it to Finish for easing and
 * wrapping. Outline colour and visible characters are tweened through getter and setter pairs
 * written here, which test a handle before they touch the raw component pointer.
 */
#include "ui/uiec/UIECTextSteps.h"

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace UIEC {

using engine::UiTweens;

namespace {

// Listed in the order of ReferenceType's values 0 to 2; a new value needs its name at the matching
// place.
constexpr const char* kReferenceNames[] = {"Custom", "Text", "InputField"};

// Null is accepted because a reference handle that is not set reaches this through get().
engine::Text* TextOf(engine::Node* n) {
    return n ? n->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void Text::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Enum("referenceType", referenceType, kReferenceNames);
    f.Field("referenceText", referenceText);
    f.Field("referenceInputField", referenceInputField);
    f.Field("value", value);
    f.Field("richTextEnabled", richTextEnabled);
    f.Field("scrambleMode", scrambleMode);
    f.Field("scramblechars", scramblechars);
    if (scrambleMode < 0 || scrambleMode > 5) f.Fail("scrambleMode must be 0 to 5");
}

engine::SequencePtr Text::DoAnimation(engine::Node* target) {
    auto* text = TextOf(target);
    if (!text) return Wrap(nullptr);
    std::string end;
    switch (referenceType) {
        case ReferenceType::Custom:
            end = value;
            break;
        case ReferenceType::Text: {
            auto* ref = TextOf(referenceText.get());
            if (!ref) return Wrap(nullptr);
            end = ref->text();
            break;
        }
        case ReferenceType::InputField: {
            auto* field = referenceInputField ? referenceInputField->GetComponent<engine::InputField>() : nullptr;
            if (!field) return Wrap(nullptr);
            end = field->text();
            break;
        }
        // A number outside the enum ends here as an empty sub-sequence; without this case the
        // empty `end` would be typed over the text.
        default:
            return Wrap(nullptr);
    }
    // Fields reports a mode outside 0 to 5, but code can set the public member directly, so the
    // range is tested again before the cast. A mode of 7 types without scrambling.
    auto mode = scrambleMode >= 0 && scrambleMode <= 5 ? static_cast<engine::ScrambleMode>(scrambleMode)
                                                      : engine::ScrambleMode::None;
    return Finish(UiTweens::Typing(text, end, duration, richTextEnabled, mode, scramblechars));
}

// Without a text the tween is null, which Finish accepts: it skips the ease and wraps nothing.
// With Random the colour is drawn here, once per build, so two builds of the same step can end on
// different colours.
engine::SequencePtr TextColor::DoAnimation(engine::Node* target) {
    auto* text = TextOf(target);
    return Finish(text ? UiTweens::ColorTo(text, PickColor(), duration) : nullptr);
}

engine::SequencePtr TextBlendableColor::DoAnimation(engine::Node* target) {
    auto* text = TextOf(target);
    return Finish(text ? UiTweens::BlendableColor(text, PickColor(), duration) : nullptr);
}

engine::SequencePtr TMPFaceColor::DoAnimation(engine::Node* target) {
    auto* text = TextOf(target);
    return Finish(text ? UiTweens::ColorTo(text, To8Bit(PickColor()), duration) : nullptr);
}

engine::SequencePtr TMPOutlineColor::DoAnimation(engine::Node* target) {
    auto* outline = target->GetComponent<engine::Outline>();
    if (!outline) return Wrap(nullptr);
    engine::Handle<engine::Component> alive(outline);
    // The getter and setter can be called after the outline is destroyed, so both ask the handle
    // first; the getter then answers with the clear colour and the setter does nothing.
    auto t = engine::Tweens::To<engine::Color>(
        [outline, alive] { return alive ? outline->effectColor() : engine::Color::Clear(); },
        [outline, alive](const engine::Color& c) {
            if (alive) outline->SetEffectColor(c);
        },
        To8Bit(PickColor()), duration);
    // The link gives the tween the same test, so that it can tell when its outline is gone.
    t->SetLink([alive] { return static_cast<bool>(alive); });
    return Finish(t);
}

void TextFade::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("value", value);
}

engine::SequencePtr TextFade::DoAnimation(engine::Node* target) {
    auto* text = TextOf(target);
    return Finish(text ? UiTweens::Fade(text, value, duration) : nullptr);
}

void TMPFontSize::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("value", value);
}

engine::SequencePtr TMPFontSize::DoAnimation(engine::Node* target) {
    auto* text = TextOf(target);
    // Adding a half before the cast rounds a positive size to the nearest whole number: 24.4
    // becomes 24.9 and is cut to 24, while 24.5 becomes 25.
    return Finish(text ? UiTweens::FontSize(text, static_cast<int>(value + 0.5f), duration) : nullptr);
}

void TMPScale::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("value", value);
}

engine::SequencePtr TMPScale::DoAnimation(engine::Node* target) {
    // The text is only a condition for the step to act; the tween itself works on the node's
    // transform.
    if (!TextOf(target)) return Wrap(nullptr);
    return Finish(engine::NodeTweens::Scale(target->transform(), value, duration));
}

void TMPMaxVisibleCharacters::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("value", value);
}

engine::SequencePtr TMPMaxVisibleCharacters::DoAnimation(engine::Node* target) {
    auto* text = TextOf(target);
    if (!text) return Wrap(nullptr);
    engine::Handle<engine::Component> alive(text);
    auto t = engine::Tweens::To<int>(
        [text, alive] {
            if (!alive) return 0;
            int n = text->maxVisibleCharacters();
            // A negative limit cannot serve as a starting count, so the length of the text without
            // its tags is used. With a limit of 5 the tween starts at 5; with -1 and ten
            // characters it starts at 10, where starting from -1 would make nearly all of the text
            // vanish at once.
            return n >= 0 ? n : static_cast<int>(engine::utf8::Length(engine::RichText::StripTags(text->text())));
        },
        [text, alive](const int& n) {
            if (alive) text->SetMaxVisibleCharacters(n);
        },
        value, duration);
    t->SetLink([alive] { return static_cast<bool>(alive); });
    return Finish(t);
}

void TMPCounter::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("from", from);
    f.Field("to", to);
    f.Field("thousandsSeparator", thousandsSeparator);
}

engine::SequencePtr TMPCounter::DoAnimation(engine::Node* target) {
    auto* text = TextOf(target);
    // The count starts at the field `from`, whatever the text shows at that moment.
    return Finish(text ? UiTweens::Counter(text, from, to, duration, thousandsSeparator) : nullptr);
}

}  // namespace UIEC
