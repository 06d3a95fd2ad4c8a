/*
 * Builds tweens that read and write UI components, and works out the strings for typed and counted
 * text. Bind is the common route: it wraps the component in a Handle that getter and setter check
 * on each call, and makes it the tween's target and link. BlendableColor and Typing wire this up
 * themselves, as they keep state of their own between steps. Typed text is rebuilt in full at each
 * step: TypedText cuts the new string into units with Split and fills the rest from the old string
 * or random characters.
 */
#include "engine/tween/UiTweens.h"

#include <cmath>
#include <vector>

#include "engine/random/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

template <class T, class C, class Get, class Set>
TweenerPtr<T> Bind(C* c, T to, float duration, Get get, Set set) {
    Handle<C> h(c);
    // T{} covers a component that is gone before the tween starts, for example during its delay.
    // It reaches nothing, as the setter checks the same handle.
    auto t = Tweens::To<T>([h, get]() -> T { return h ? get(*h.get()) : T{}; },
                           [h, set](const T& v) {
                               if (C* p = h.get()) set(*p, v);
                           },
                           to, duration);
    // The target lets Tweens::Kill and the other control calls find the tween by component. The
    // link makes ApplyCycle return early once the component is gone.
    t->SetTarget(c).SetLink([h] { return static_cast<bool>(h); });
    return t;
}

// Units of a string: visible characters (one code point each) and, for rich text, whole tags.
struct Unit {
    std::string text;
    bool tag = false;
};

std::vector<Unit> Split(const std::string& s, bool rich) {
    std::vector<Unit> out;
    size_t i = 0;
    while (i < s.size()) {
        if (rich && s[i] == '<') {
            size_t close = s.find('>', i);
            size_t nextOpen = s.find('<', i + 1);
            // A '<' opens a tag only if a '>' comes before the next '<'. In "a<b<c>" the first '<'
            // is an ordinary character and "<c>" is a tag.
            if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen)) {
                out.push_back({s.substr(i, close - i + 1), true});
                i = close + 1;
                continue;
            }
        }
        size_t len = 1;
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        // A string may end inside a character, with fewer bytes left than its lead byte announces.
        len = std::min(len, s.size() - i);
        out.push_back({utf8::Prefix(s.substr(i, len), 1), false});
        // Moves on by at least one byte, so the loop ends even if the unit came out empty.
        i += std::max<size_t>(1, out.back().text.size());
    }
    return out;
}

// Visible characters [skip, skip + count) of `units`.
std::string Visible(const std::vector<Unit>& units, size_t skip, size_t count) {
    std::string out;
    size_t n = 0;
    for (const auto& u : units) {
        // Old tags are left out, since a window cut from the string could keep an opening tag
        // without its closing one.
        if (u.tag) continue;
        if (n >= skip && n < skip + count) out += u.text;
        ++n;
    }
    return out;
}

const char* ScrambleSet(ScrambleMode m) {
    switch (m) {
        case ScrambleMode::Uppercase:
            return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        case ScrambleMode::Lowercase:
            return "abcdefghijklmnopqrstuvwxyz";
        case ScrambleMode::Numerals:
            return "0123456789";
        default:
            return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    }
}

}  // namespace

TweenerPtr<Color> UiTweens::ColorTo(Graphic* g, Color to, float d) {
    return Bind<Color>(
        g, to, d, [](const Graphic& x) { return x.color(); },
        [](Graphic& x, const Color& c) { x.SetColor(c); });
}

TweenerPtr<float> UiTweens::Fade(Graphic* g, float alpha, float d) {
    return Bind<float>(
        g, alpha, d, [](const Graphic& x) { return x.color().a; },
        [](Graphic& x, float a) { x.SetAlpha(a); });
}

TweenerPtr<Color> UiTweens::BlendableColor(Graphic* g, Color to, float d) {
    // The change is fixed now (to - the colour now); the tween runs from 0 to it and adds each step's
    // difference to the colour, so tweens running together add up.
    Handle<Graphic> h(g);
    Color change = g ? tweenvalue::Sub(to, g->color()) : Color{0, 0, 0, 0};
    auto applied = std::make_shared<Color>(Color{0, 0, 0, 0});
    auto t = Tweens::To<Color>([applied] { return *applied; },
                               [h, applied](const Color& v) {
                                   Graphic* p = h.get();
                                   if (!p) return;
                                   // Reading the colour anew keeps what other tweens added. From
                                   // red 0.2, a tween to 0.8 (change 0.6) and one to 0.4 (change
                                   // 0.2) running together end at 1.0, not at either target.
                                   p->SetColor(tweenvalue::Add(p->color(), tweenvalue::Sub(v, *applied)));
                                   *applied = v;
                               },
                               change, d);
    t->From(Color{0, 0, 0, 0});
    t->SetTarget(g).SetLink([h] { return static_cast<bool>(h); });
    return t;
}

TweenerPtr<float> UiTweens::Fade(CanvasGroup* group, float alpha, float d) {
    return Bind<float>(
        group, alpha, d, [](const CanvasGroup& x) { return x.alpha(); },
        [](CanvasGroup& x, float a) { x.SetAlpha(a); });
}

// Steps in whole sizes: from 10 to 20 at an eased 0.26, the change of 2.6 rounds to 3 and gives
// 13.
TweenerPtr<int> UiTweens::FontSize(Text* text, int size, float d) {
    return Bind<int>(
        text, size, d, [](const Text& x) { return x.fontSize(); }, [](Text& x, int v) { x.SetFontSize(v); });
}

TweenerPtr<float> UiTweens::FillAmount(Image* image, float to, float d) {
    return Bind<float>(
        image, to, d, [](const Image& x) { return x.fillAmount(); },
        [](Image& x, float a) { x.SetFillAmount(a); });
}

TweenerPtr<float> UiTweens::Value(Slider* slider, float to, float d, bool snapping) {
    auto t = Bind<float>(
        slider, to, d, [](const Slider& x) { return x.value(); }, [](Slider& x, float v) { x.SetValue(v); });
    if (snapping) t->SetSnapping();
    return t;
}

TweenerPtr<int> UiTweens::Counter(Text* text, int from, int to, float d, bool sep) {
    // The getter's 0 goes unused, because From below fixes the start.
    auto t = Bind<int>(
        text, to, d, [](const Text&) { return 0; },
        [sep](Text& x, int v) { x.SetText(sep ? WithThousands(v) : std::to_string(v)); });
    t->From(from);
    return t;
}

TweenerPtr<float> UiTweens::Typing(Text* text, std::string to, float d, bool rich, ScrambleMode scramble,
                                   std::string chars) {
    Handle<Text> h(text);
    auto from = std::make_shared<std::string>();
    std::function<std::string(size_t)> filler;
    if (scramble != ScrambleMode::None) {
        std::string set = scramble == ScrambleMode::Custom && !chars.empty() ? chars : ScrambleSet(scramble);
        // Split as plain text, so a '<' in a custom set is a character like the rest and
        // multi-byte characters stay whole.
        auto units = std::make_shared<std::vector<Unit>>(Split(set, false));
        filler = [units](size_t n) {
            std::string out;
            for (size_t i = 0; i < n; ++i)
                out += (*units)[Random::Range(0, static_cast<int>(units->size()))].text;
            return out;
        };
    }
    auto t = Tweens::To<float>([] { return 0.0f; },
                               [h, from, to, rich, filler](const float& f) {
                                   if (Text* p = h.get()) p->SetText(TypedText(*from, to, f, rich, filler));
                               },
                               1, d);
    // The old string is read when the tween starts, not when it is built, so text set during a
    // delay is the one typed over.
    t->From(0).SetStartupHook([h, from](float&, float&) { *from = h ? h->text() : std::string(); });
    t->SetTarget(text).SetLink([h] { return static_cast<bool>(h); });
    return t;
}

std::string UiTweens::WithThousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one at i = 1 (6
        // left) and i = 4 (3 left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string UiTweens::TypedText(const std::string& from, const std::string& to, float fraction, bool rich,
                                const std::function<std::string(size_t)>& filler) {
    auto units = Split(to, rich);
    size_t visible = 0;
    for (const auto& u : units) visible += !u.tag;
    // An ease that overshoots can pass a fraction outside 0..1.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    auto shown = static_cast<size_t>(std::lround(static_cast<double>(visible) * fraction));
    if (fraction >= 1) return to;
    std::string out;
    size_t n = 0;
    for (const auto& u : units) {
        if (u.tag) {
            out += u.text;  // every tag stays, so the markup is whole
        } else if (n < shown) {
            out += u.text;
            ++n;
        }
    }
    // Pads to the full visible length: with 3 of 8 characters shown, 5 are drawn.
    if (filler) return out + filler(visible - shown);
    // The old string shows on where the new one has not reached yet; a longer old string shrinks
    // away as the new one grows.
    auto old = Split(from, rich);
    size_t oldLen = 0;
    for (const auto& u : old) oldLen += !u.tag;
    // Also catches a new string with no visible characters, so the division below has a `visible`
    // above 0.
    if (shown >= visible || shown >= oldLen) return out;
    // With 10 old and 4 new characters, 1 shown keeps 10 - 2 = 8 old ones (9 in all) and 3 shown
    // keep 10 - 7 = 3 (6 in all). An old string that is not longer just loses the characters
    // already covered.
    size_t keep = oldLen > visible
                      ? oldLen - static_cast<size_t>(oldLen * (static_cast<double>(shown) / visible))
                      : oldLen - shown;
    return out + Visible(old, shown, keep);
}

}  // namespace engine
