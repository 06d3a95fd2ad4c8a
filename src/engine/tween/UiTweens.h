#pragma once
// Ready tweens of UI parts: graphic and text colour and alpha (also blendable colours that add up),
// canvas-group alpha, image fill amount, slider value, an integer counter written into a text, and
// text typing. Each tween's target is the component it changes and it dies quietly with it.

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Graphic;
class Text;
class Image;
class Slider;
class CanvasGroup;

// What fills the part of a typed text not yet revealed.
enum class ScrambleMode { None = 0, All = 1, Uppercase = 2, Lowercase = 3, Numerals = 4, Custom = 5 };

class UiTweens {
public:
    static TweenerPtr<Color> ColorTo(Graphic* g, Color to, float duration);
    static TweenerPtr<float> Fade(Graphic* g, float alpha, float duration);
    // Moves the colour by (to - its colour at the start); several on one graphic add up.
    static TweenerPtr<Color> BlendableColor(Graphic* g, Color to, float duration);
    static TweenerPtr<float> Fade(CanvasGroup* group, float alpha, float duration);
    static TweenerPtr<int> FontSize(Text* text, int size, float duration);
    static TweenerPtr<float> FillAmount(Image* image, float to, float duration);
    static TweenerPtr<float> Value(Slider* slider, float to, float duration, bool snapping = false);
    // Writes the whole numbers from `from` to `to` into the text, with "," between thousands when asked.
    static TweenerPtr<int> Counter(Text* text, int from, int to, float duration,
                                   bool thousandsSeparator = false);
    // Types `to` over the text's current string: characters of `to` replace the old ones from the
    // start. With `richText`, tags count as no characters and are kept whole (and closed).
    static TweenerPtr<float> Typing(Text* text, std::string to, float duration, bool richText = true,
                                    ScrambleMode scramble = ScrambleMode::None,
                                    std::string scrambleChars = {});

    static std::string WithThousands(long long value);  // 1234567 -> "1,234,567"
    // The typed string at `fraction` (0..1) from `from` to `to`; `filler` supplies scramble characters.
    static std::string TypedText(const std::string& from, const std::string& to, float fraction,
                                 bool richText,
                                 const std::function<std::string(size_t count)>& filler = nullptr);
};

}  // namespace engine
