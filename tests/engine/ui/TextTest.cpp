// Text foundations: UTF-8, rich-text runs, line breaking with Chinese line-start rules, layout with the
// CJK face, and the rendered-string cache.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

// Checks the stages between a string and its rendered block: UTF-8 decoding, rich-text runs, line
// breaking, layout with a real face and the texture cache, and finally the canvas scale. Lines
// drives LineBreaker without a font by giving every character the same advance, so the expected
// breaks can be counted by hand. The layout and cache tests use the static FontLibrary and
// TextCache, so they depend on an installed CJK face and on resetting the cache before counting
// renders.
std::vector<std::string> Lines(std::u32string_view text, float width, float adv = 10) {
    std::vector<float> advances(text.size(), adv);
    std::vector<std::string> out;
    for (const LineRange& l : LineBreaker::Break(text, advances, width))
        out.push_back(utf8::Encode(text.substr(l.begin, l.end - l.begin)));
    return out;
}

}  // namespace

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(utf8::Decode("a中"), U"a中");
    // 0xE4 announces three bytes but only two are there, and each stray byte becomes its own
    // replacement character.
    EXPECT_EQ(utf8::Decode("\xE4\xB8"), U"\uFFFD\uFFFD");  // cut sequence at the end
    EXPECT_EQ(utf8::Decode("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
    EXPECT_EQ(utf8::Encode(U"体力值"), "体力值");
    // Counts characters, not bytes: these four take twelve bytes. Prefix cuts by the same measure,
    // so it cannot split one.
    EXPECT_EQ(utf8::Length("水果价格"), 4u);
    EXPECT_EQ(utf8::Prefix("水果价格", 2), "水果");
}

TEST(RichText, ParsesTheSubsetAndKeepsUnknownTagsLiteral) {
    auto runs = RichText::Parse("水果价格 <color=red>3</color><color=#00ff0080>/5</color> 元");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "水果价格 ");
    // An unset colour is distinct from any set one; it marks text outside a colour tag.
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[1].text, "3");
    EXPECT_EQ(*runs[1].color, Color::FromBytes(255, 0, 0));
    // The last hex pair is alpha: 80 is 128.
    EXPECT_EQ(*runs[2].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(runs[3].text, " 元");

    auto nested = RichText::Parse("<size=40><b>大</b>小</size><i>x</i>");
    // A run ends where the style changes, so closing the bold tag splits the two characters
    // although both keep size 40.
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_TRUE(nested[0].bold);
    EXPECT_EQ(nested[0].size, 40);
    EXPECT_FALSE(nested[1].bold);
    EXPECT_EQ(nested[2].text, "<i>x</i>");
    // A known tag with an unreadable value stays in the text, just like an unknown tag.
    EXPECT_EQ(RichText::Parse("<color=#zz>a", true)[0].text, "<color=#zz>a");
    // The second argument switches markup off, so even a valid tag is literal.
    EXPECT_EQ(RichText::Parse("<b>a</b>", false)[0].text, "<b>a</b>");

    auto sprites = RichText::Parse("<sprite=\"num\" name=\"+\"><sprite=\"num\" name=\"7\">");
    // Adjacent sprites stay separate runs, each with its own sheet and name.
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_TRUE(sprites[1].sprite);
    EXPECT_EQ(sprites[1].spriteSheet, "num");
    EXPECT_EQ(sprites[1].spriteName, "7");
}

TEST(LineBreaker, BreaksChineseAndLatinByTheRules) {
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::string> lines;
    };
    // At the default advance of 10, a width of 30 holds three characters. Width 0 turns wrapping
    // off, leaving only the newline to break. The space at a break belongs to neither line, and
    // empty text still yields one empty line.
    const Case cases[] = {
        {U"一二三四五六", 30, {"一二三", "四五六"}},
        // "，" may not start a line: "三" moves down with it.
        {U"一二三，四五", 30, {"一二", "三，四", "五"}},
        {U"一二三。", 30, {"一二", "三。"}},
        {U"一二「三四", 30, {"一二", "「三四"}},  // an opening bracket never ends a line
        {U"ab cd ef", 50, {"ab cd", "ef"}},
        {U"abcdefgh", 30, {"abc", "def", "gh"}},  // a word wider than the line is cut
        {U"中文abc中", 40, {"中文", "abc中"}},
        {U"一\n二", 0, {"一", "二"}},
        {U"", 30, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << utf8::Encode(c.text);
}

TEST(TextLayout, ChineseWithTheCjkFaceWrapsAtTheWidth) {
    TextSettings s;
    s.text = "体力值上限心情值上限工作能力";  // 14 characters
    s.fontSize = 20;
    ASSERT_TRUE(FontLibrary::Get(20).HasFace());
    float one = FontLibrary::Get(20).Advance(U'体');
    EXPECT_GT(one, 15);
    float wide = TextLayout::PreferredWidth(s);
    EXPECT_NEAR(wide, one * 14, 14);
    // Room for five characters and a little slack, so fourteen break into 5 + 5 + 4.
    s.wrapWidth = one * 5 + 1;
    auto layout = TextLayout::Layout(s);
    EXPECT_EQ(layout->lineCount, 3);
    EXPECT_LE(layout->width, s.wrapWidth);
    EXPECT_NEAR(TextLayout::PreferredHeight(s), 3 * FontLibrary::Get(20).Height(), 0.5);

    s.lineSpacing = 2;
    // Spacing scales the step from line to line, not the first line: 1 + 2 * 2 = 5 heights, not 6.
    EXPECT_NEAR(TextLayout::PreferredHeight(s), 5 * FontLibrary::Get(20).Height(), 0.5);

    // Letter spacing widens every character and places them one by one.
    TextSettings spaced;
    spaced.text = "体力";
    spaced.fontSize = 20;
    float plain = TextLayout::PreferredWidth(spaced);
    spaced.letterSpacing = 5;
    // The spacing is added after the last character as well, so two characters gain 10.
    EXPECT_NEAR(TextLayout::PreferredWidth(spaced), plain + 10, 0.01);
    auto runs = TextLayout::Layout(spaced)->runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[1].x, one + 5, 0.01);

    // Typing in: only the first characters show, the block keeps the whole text's size and lines.
    TextSettings typed = s;
    // The copy brought along the doubled spacing; at 1, the second line sits exactly one height
    // below the first.
    typed.lineSpacing = 1;
    typed.text = "<color=red>体力</color>值上限心情值上限";
    // Tags do not count towards the limit. Five characters fill the first line, so the sixth shows
    // that the second line has begun.
    typed.maxVisibleCharacters = 6;
    auto full = TextLayout::Layout(s);
    auto part = TextLayout::Layout(typed);
    std::string visible;
    for (const PlacedRun& r : part->runs) visible += r.text;
    EXPECT_EQ(visible, "体力值上限心");
    EXPECT_EQ(part->runs.back().y, part->runs.front().y + FontLibrary::Get(20).Height());  // second line
    // A negative limit shows everything, while 0 shows nothing.
    typed.maxVisibleCharacters = -1;
    EXPECT_EQ(part->height, TextLayout::Layout(typed)->height);
    typed.maxVisibleCharacters = 0;
    EXPECT_TRUE(TextLayout::Layout(typed)->runs.empty());
}

TEST(TextCache, RendersChineseOnceAndEvictsByRenderedBytes) {
    TextCache::Reset();
    TextSettings s;
    s.text = "你好，世界";
    s.fontSize = 30;
    auto a = TextCache::Get(s);
    ASSERT_NE(a->texture, nullptr);
    EXPECT_EQ(a->texture->width(), a->width);
    // Four bytes per pixel; the cast comes first so the product is computed in size_t.
    EXPECT_EQ(a->bytes, static_cast<size_t>(a->width) * a->height * 4);
    EXPECT_EQ(TextCache::Get(s), a);
    EXPECT_EQ(TextCache::Renders(), 1u);

    s.wrapWidth = 60;  // wrap width is part of the key
    auto b = TextCache::Get(s);
    EXPECT_NE(b, a);
    EXPECT_GT(b->height, a->height);
    // A budget of one block keeps only the most recent one.
    TextCache::SetBudget(b->bytes);
    // Lowering the budget evicts at once, without waiting for the next Get.
    EXPECT_EQ(TextCache::Count(), 1u);
    EXPECT_EQ(TextCache::Bytes(), b->bytes);
    s.wrapWidth = 0;
    EXPECT_NE(TextCache::Get(s), a);  // re-rendered
    // The first block, the wrapped one, and the first again after eviction; the repeated Get above
    // was a hit and added none.
    EXPECT_EQ(TextCache::Renders(), 3u);
    TextCache::Reset();
}

TEST(CanvasScaler, MatchesHeightFromTheReferenceAspectUp) {
    struct Case {
        float w, h, match, scale, canvasW, canvasH;
    };
    // Match 1 fits the height and 0 the width of a 720 x 1280 reference, switching at its aspect
    // of 0.5625. For 1080 x 2340 the aspect is about 0.46, so the scale is 1080 / 720 = 1.5 and
    // the canvas height 2340 / 1.5 = 1560.
    const Case cases[] = {
        {720, 1280, 1, 1, 720, 1280},      // exactly 0.5625
        {1080, 1920, 1, 1.5f, 720, 1280},  // exactly 0.5625, larger
        {1536, 2048, 1, 1.6f, 960, 1280},  // wider: height fits, canvas grows wide
        {1080, 2340, 0, 1.5f, 720, 1560},  // narrower: width fits, canvas grows tall
        {360, 800, 0, 0.5f, 720, 1600},
    };
    for (const Case& c : cases) {
        CanvasScale s = CanvasScaler::Compute(c.w, c.h);
        EXPECT_EQ(s.match, c.match) << c.w << "x" << c.h;
        EXPECT_NEAR(s.scaleFactor, c.scale, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(s.width, c.canvasW, 0.01);
        EXPECT_NEAR(s.height, c.canvasH, 0.01);
    }
}
