/*
 * Checks the tweens that drive UI components: colour, alpha, fill, slider value, font size, number
 * counters and typed text. Components are made on fresh nodes in a new engine scene, tweened with
 * a linear ease and read back after a hand-made step. The text helpers WithThousands and TypedText
 * are also called directly, with tables of inputs, so their edge cases need no tween. The last
 * test covers a component destroyed in the middle of a tween.
 */
#include <gtest/gtest.h>

#include "TweenTestUtil.h"
#include "engine/core/Node.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
class UiTweening : public tweentest::SceneTweenTest {
protected:
    template <class T>
    T* Make() {
        // The scene holds the new node; the caller gets a plain pointer that goes stale once the
        // node is destroyed.
        return Node::CreateUI("ui")->AddComponent<T>();
    }
    static void Step(float dt) { Tweens::Update(dt, dt); }
};
}  // namespace

TEST_F(UiTweening, ColourAlphaGroupFillAndSlider) {
    auto* img = Make<Image>();
    auto* txt = Make<Text>();
    auto* group = Make<CanvasGroup>();
    auto* slider = Make<Slider>();
    UiTweens::ColorTo(img, {0, 0, 0, 1}, 1)->SetEase(Ease::Linear);
    UiTweens::Fade(txt, 0, 1)->SetEase(Ease::Linear);
    UiTweens::Fade(group, 0.5f, 1)->SetEase(Ease::Linear);
    // Set before the first step, because the fill tween reads its start when it starts.
    img->SetFillAmount(0);
    UiTweens::FillAmount(img, 1, 1)->SetEase(Ease::Linear);
    UiTweens::Value(slider, 1, 1)->SetEase(Ease::Linear);
    UiTweens::FontSize(txt, 48, 1)->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(txt->fontSize(), 36);
    EXPECT_FLOAT_EQ(img->color().r, 0.5f);
    EXPECT_FLOAT_EQ(txt->color().a, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(slider->value(), slider->minValue() + (1 - slider->minValue()) * 0.5f);
}

TEST_F(UiTweening, BlendableColoursAddUp) {
    auto* img = Make<Image>();
    // Starts from black so that both channels have room to rise. Each tween adds its own change;
    // if they wrote whole colours, the later one would wipe out the other's channel.
    img->SetColor({0, 0, 0, 1});
    UiTweens::BlendableColor(img, {1, 0, 0, 1}, 1)->SetEase(Ease::Linear);
    UiTweens::BlendableColor(img, {0, 1, 0, 1}, 1)->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(img->color().r, 0.5f);
    EXPECT_FLOAT_EQ(img->color().g, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(img->color().r, 1);
    EXPECT_FLOAT_EQ(img->color().g, 1);
}

TEST_F(UiTweening, CounterWithThousandsSeparator) {
    auto* txt = Make<Text>();
    UiTweens::Counter(txt, 0, 1234567, 1, true)->SetEase(Ease::Linear);
    // Half of 1234567 is 617283.5, which shows the rounding.
    Step(0.5f);
    EXPECT_EQ(txt->text(), "617,284");  // rounds half away from zero
    Step(0.5f);
    EXPECT_EQ(txt->text(), "1,234,567");
    struct Case {
        long long v;
        const char* s;
    };
    // 999 and 1000 lie on either side of the first separator, and the minus sign must not count as
    // a digit.
    for (auto c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{-1234, "-1,234"}})
        EXPECT_EQ(UiTweens::WithThousands(c.v), c.s);
}

TEST_F(UiTweening, TypingRevealsCharactersAndKeepsTagsWhole) {
    struct Case {
        const char* from;
        const char* to;
        float f;
        bool rich;
        const char* expected;
    };
    // The fraction is taken of the visible characters: "Hello you" has 9, and 0.3 of that is 2.7,
    // rounded to 3. Tags cost nothing and an open one is closed, unless rich is false, when they
    // count as plain characters. Characters are counted, not bytes, as the Chinese row shows. In
    // the last row the length goes from 8 to 2 and is 5 halfway: one new character and four old
    // ones. An empty new text gives an empty result at once.
    const Case cases[] = {
        {"", "Hello", 0.4f, true, "He"},
        {"xxxxxxx", "Hello", 0.4f, true, "Hexxxxx"},  // the old text shows on beyond the new
        {"", "<color=#FF0000>Hello</color> you", 0.3f, true, "<color=#FF0000>Hel</color>"},
        {"", "<b>ab</b>", 0, true, "<b></b>"},
        {"", "<b>ab</b>", 0.45f, false, "<b>a"},
        {"", "你好世界", 0.5f, true, "你好"},
        {"abc", "", 0.5f, true, ""},
        {"abcdefgh", "xy", 0.5f, true, "xbcde"},  // the longer old text shrinks as the new grows
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiTweens::TypedText(c.from, c.to, c.f, c.rich), c.expected) << c.to << " @" << c.f;
    EXPECT_EQ(UiTweens::TypedText("", "<i>x</i>", 1, true), "<i>x</i>");
    // The callback gets the number of characters still hidden, here 2, and supplies what stands in
    // for them.
    EXPECT_EQ(UiTweens::TypedText("", "abcd", 0.5f, true, [](size_t n) { return std::string(n, '*'); }),
              "ab**");

    auto* txt = Make<Text>();
    txt->SetText("old");
    UiTweens::Typing(txt, "<size=30>new</size>", 1)->SetEase(Ease::Linear);
    txt->SetText("....");  // read when the typing starts
    // 0.34 of 3 characters rounds to 1, and the old text shows on from its second character.
    Step(0.34f);
    EXPECT_EQ(txt->text(), "<size=30>n</size>...");
    Step(1);
    EXPECT_EQ(txt->text(), "<size=30>new</size>");
}

TEST_F(UiTweening, DiesWithItsComponentsNode) {
    auto* img = Make<Image>();
    auto t = UiTweens::Fade(img, 0, 1);
    Step(0.1f);
    Node::DestroyImmediate(img->node());
    Step(0.1f);
    EXPECT_FALSE(t->IsActive());
    // The component is gone by now, so img serves as a mere address to look up. The step above has
    // already removed the tween, hence 0.
    EXPECT_EQ(Tweens::Kill(static_cast<const void*>(img)), 0);
}
