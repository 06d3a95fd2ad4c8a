#pragma once
// Steps that tween UI parts of the target: graphic colour and alpha, image fill, slider value and
// canvas-group alpha. A target without the part the step needs gives an empty sub-sequence.

#include "ui/uiec/UIECTweenStep.h"

namespace UIEC {

class Fade : public UIECTweenStep {
public:
    UIEC_KIND(Fade)
    float value = 1;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class UIColor : public UIECColorStep {
public:
    UIEC_KIND(UIColor)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// Several blendable colour tweens on one graphic add up instead of overriding each other.
class BlendableColor : public UIECColorStep {
public:
    UIEC_KIND(BlendableColor)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class FillAmount : public UIECTweenStep {
public:
    UIEC_KIND(FillAmount)
    float to = 1;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class SliderValue : public UIECTweenStep {
public:
    UIEC_KIND(SliderValue)
    float value = 0;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class CanvasGroupAlpha : public UIECTweenStep {
public:
    UIEC_KIND(CanvasGroupAlpha)
    float to = 1;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

}  // namespace UIEC
