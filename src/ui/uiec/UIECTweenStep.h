#pragma once
// The common part of steps that hold one tween: its length and ease (a curve, when set, wins over
// the ease kind), and the colour choice of colour steps.

#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "ui/uiec/UIECDescriptor.h"

// The step kind's name as descriptions write it.
#define UIEC_KIND(Name) \
    const char* Kind() const override { return #Name; }

namespace UIEC {

class UIECTweenStep : public UIECAnimation {
public:
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::OutCubic;
    std::optional<engine::AnimationCurve> easeCurve;

    void Fields(UIECFields& f) override;

protected:
    // Eases the tween and wraps it into the step's sub-sequence.
    engine::SequencePtr Finish(const engine::TweenPtr& t) const;
    void ApplyEase(engine::Tween& t) const;
};

class UIECColorStep : public UIECTweenStep {
public:
    RandomType rnd = RandomType::Fixed;
    engine::Color value = engine::Color::White();
    std::vector<engine::Color> values;

    void Fields(UIECFields& f) override;
    void AddValue() { values.push_back(engine::Color::White()); }

protected:
    // `value`, or with Random one entry of `values` drawn now (value while the list is empty).
    engine::Color PickColor() const;
};

// The colour as 8 bits per channel would hold it.
engine::Color To8Bit(engine::Color c);

}  // namespace UIEC
