/*
 * Holds what tween steps share: reading the timing and colour fields, easing a finished tween and
 * choosing a colour. Subclasses make the tween and leave the rest to Finish, which also takes
 * null.
 */
#include "ui/uiec/UIECTweenStep.h"

#include "engine/random/Random.h"
#include "engine/ui/ColorText.h"

namespace UIEC {

void UIECTweenStep::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    f.Field("duration", duration);
    f.Field("ease", ease);
    f.Field("easeCurve", easeCurve);
    if (duration < 0) f.Fail("field 'duration': must not be negative");
}

engine::SequencePtr UIECTweenStep::Finish(const engine::TweenPtr& t) const {
    if (t) ApplyEase(*t);
    return Wrap(t);
}

void UIECTweenStep::ApplyEase(engine::Tween& t) const {
    // A curve that is set but empty counts as no curve, so the ease kind applies.
    if (easeCurve && !easeCurve->Empty()) {
        t.SetEase(*easeCurve);
    } else {
        t.SetEase(ease);
    }
}

void UIECColorStep::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Enum("rnd", rnd, kRandomTypeNames);
    f.Field("value", value);
    f.Field("values", values);
}

engine::Color UIECColorStep::PickColor() const {
    // The empty test must come before the draw, as an empty list has no entry to index; with three
    // entries the index is 0 to 2.
    if (rnd != RandomType::Random || values.empty()) return value;
    return values[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
}

engine::Color To8Bit(engine::Color c) {
    return engine::Color::FromBytes(engine::ColorByte(c.r), engine::ColorByte(c.g), engine::ColorByte(c.b),
                                    engine::ColorByte(c.a));
}

}  // namespace UIEC
