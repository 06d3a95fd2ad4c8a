#pragma once
// Steps that tween the target's UI text. The engine has one text component, which also draws the
// rich-text subset, so the rich-text steps act on it too: its face colour is its colour, its
// outline colour is that of its Outline component; it has no glow, so TMPGlowColor always gives an
// empty sub-sequence. A target without the text (or outline) gives an empty sub-sequence.

#include <string>

#include "ui/uiec/UIECTweenStep.h"

namespace UIEC {

// Types an end string over the text. The end string is `value` (Custom), the text of the
// `referenceText` node (Text) or of the `referenceInputField` node (InputField), read when the chain
// is built; a missing reference gives an empty sub-sequence.
class Text : public UIECTweenStep {
public:
    UIEC_KIND(Text)
    enum class ReferenceType { Custom = 0, Text = 1, InputField = 2 };
    ReferenceType referenceType = ReferenceType::Custom;
    engine::Handle<engine::Node> referenceText;
    engine::Handle<engine::Node> referenceInputField;
    std::string value;
    bool richTextEnabled = true;
    int scrambleMode = 0;  // 0 none, 1 all, 2 upper case, 3 lower case, 4 numerals, 5 scramblechars
    std::string scramblechars;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class TMPText : public Text {
public:
    UIEC_KIND(TMPText)
};

class TextColor : public UIECColorStep {
public:
    UIEC_KIND(TextColor)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class TextBlendableColor : public UIECColorStep {
public:
    UIEC_KIND(TextBlendableColor)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class TMPColor : public TextColor {
public:
    UIEC_KIND(TMPColor)
};

// The face and outline colours are taken at 8 bits per channel.
class TMPFaceColor : public UIECColorStep {
public:
    UIEC_KIND(TMPFaceColor)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class TMPOutlineColor : public UIECColorStep {
public:
    UIEC_KIND(TMPOutlineColor)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class TMPGlowColor : public UIECColorStep {
public:
    UIEC_KIND(TMPGlowColor)
    engine::SequencePtr DoAnimation(engine::Node*) override { return Wrap(nullptr); }
};

class TextFade : public UIECTweenStep {
public:
    UIEC_KIND(TextFade)
    float value = 1;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class TMPFade : public TextFade {
public:
    UIEC_KIND(TMPFade)
};

class TMPFaceFade : public TextFade {
public:
    UIEC_KIND(TMPFaceFade)
};

class TMPFontSize : public UIECTweenStep {
public:
    UIEC_KIND(TMPFontSize)
    float value = 24;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// The text node's uniform scale.
class TMPScale : public UIECTweenStep {
public:
    UIEC_KIND(TMPScale)
    float value = 1;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class TMPMaxVisibleCharacters : public UIECTweenStep {
public:
    UIEC_KIND(TMPMaxVisibleCharacters)
    int value = 0;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// Writes the whole numbers from `from` to `to` as the text.
class TMPCounter : public UIECTweenStep {
public:
    UIEC_KIND(TMPCounter)
    int from = 0, to = 0;
    bool thousandsSeparator = false;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

}  // namespace UIEC
