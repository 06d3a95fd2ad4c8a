/*
 * Checks how an art map turns a sprite address into a recipe of glyphs, background and badge. JSON
 * text goes through ArtMap::Parse, which collects problems in a list and still returns a map, and
 * Find then matches an address against exact names and patterns and fills in the captures. The
 * tests use a small inline map, then maps with one bad entry, and last the map file in the assets
 * directory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/ArtMap.h"

using namespace engine;
using json = nlohmann::ordered_json;

namespace {

// Text that is not valid JSON throws in json::parse before ArtMap sees it; mistakes in the entries
// themselves come back through errors.
ArtMap Parse(const char* text, std::vector<std::string>& errors) {
    return ArtMap::Parse(json::parse(text), errors);
}

// In a key, {id} captures part of the address. In a value, {lv} inserts a capture as it is, while
// {part:id} looks the capture up in the table "part". Fills may name a palette colour, and "bg"
// may name a shared background or hold one inline.
constexpr const char* kMap = R"({
  "palette": {"cream": "#FFF6E4"},
  "backgrounds": {"tile": {"shape": "round", "fill": "cream", "outline": "#6B3E2E"}},
  "tables": {"part": {"101": "🛏", "*": "📦"}, "wall": {"1": "#F6D7C3"}},
  "sprites": {
    "Views/Icon/gold": {"glyphs": ["🪙"], "bg": "tile"},
    "Views/Parts/part_{id}_{lv}": {"glyphs": [{"text": "{part:id}", "x": 0.1, "scale": 0.5, "rot": 15}], "badge": {"level": "{lv}"}},
    "Views/Walls/wall_{room}": {"bg": {"shape": "round", "fill": "{wall:room}"}},
    "Views/Icon/{name}": {"glyphs": ["✨"]}
  }
})";

TEST(ArtMapTest, ExactPatternWithCapturesAndFallback) {
    std::vector<std::string> errors;
    ArtMap map = Parse(kMap, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Exact wins over the folder pattern that also matches; the asset prefix and .png don't count.
    auto gold = map.Find("Assets/AddressableAsset/Views/Icon/gold.png");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->glyphs.at(0).text, "🪙");
    EXPECT_EQ(gold->background.shape, ArtShape::Round);
    // The colour arrives through two names: "bg" gives the background "tile", whose fill "cream"
    // is #FFF6E4 in the palette.
    EXPECT_EQ(gold->background.fill, Color::FromBytes(0xFF, 0xF6, 0xE4));
    EXPECT_EQ(map.Find("Views/Icon/silver")->glyphs.at(0).text, "✨");
    // Captures fill the texts; a table gives the row of the capture, else its "*".
    auto bed = map.Find("Views/Parts/part_101_3");
    ASSERT_TRUE(bed);
    EXPECT_EQ(bed->glyphs.at(0).text, "🛏");
    EXPECT_FLOAT_EQ(bed->glyphs.at(0).rotation, 15);
    EXPECT_EQ(bed->badge.kind, ArtBadgeKind::Level);
    EXPECT_EQ(bed->badge.text, "3");
    EXPECT_EQ(map.Find("Views/Parts/part_999_12")->glyphs.at(0).text, "📦");
    EXPECT_EQ(map.Find("Views/Walls/wall_1")->background.fill, Color::FromBytes(0xF6, 0xD7, 0xC3));
    // No match, a capture that would cross a folder, a table without the row and without "*".
    std::string why;
    EXPECT_FALSE(map.Find("Views/Other/gold", &why));
    EXPECT_EQ(why, "no recipe");
    // The pattern Views/Icon/{name} would match if a capture could contain a slash.
    EXPECT_FALSE(map.Find("Views/Icon/sub/gold"));
    // The pattern does match here, with room "7", but the lookup for its fill fails, so the whole
    // recipe is refused and the reason names the missing row.
    EXPECT_FALSE(map.Find("Views/Walls/wall_7", &why));
    EXPECT_NE(why.find("no row \"7\""), std::string::npos) << why;
}

TEST(ArtMapTest, BadEntriesAreErrorsNamingThemAndTheRestStays) {
    // An entry is one "key": value pair that is spliced into a complete map below, and message is
    // a part of the error it must cause.
    struct Case {
        const char* entry;
        const char* message;
    } cases[] = {
        {R"("A/{id}": {"glyphs": ["{lv}"]})", "names the capture \"lv\""},
        {R"("A/{id}": {"glyphs": ["{nope:id}"]})", "the table \"nope\""},
        {R"("A/b": {"glyphs": [{"text": "x", "scale": 9}]})", "\"scale\" is 9"},
        {R"("A/b": {"glyphs": ["x"], "tint": "#12"})", "not a colour"},
        {R"("A/b": {"glyphs": ["x"], "bg": "nope"})", "background \"nope\""},
        {R"("A/b": {"glyphs": ["x"], "size": 4000})", "\"size\""},
        {R"("A/b": {"glyphs": ["x"], "colour": "#fff"})", "unknown key \"colour\""},
        {R"("A/b": {})", "needs glyphs or a background"},
        {R"("A/{a}{b}": {"glyphs": ["x"]})", "two captures side by side"},
        {R"("A/b.png": {"glyphs": ["x"]})", "without"},
        {R"("A/b": {"glyphs": ["x"], "badge": {"medal": "1"}})", "badge kind \"medal\""},
    };
    for (const Case& c : cases) {
        // The one table is "t", so a lookup in "nope" has nothing to find. The good entry comes
        // after the bad one, which shows that parsing goes on past the mistake.
        std::string text = std::string(R"({"tables": {"t": {"1": "x"}}, "sprites": {)") + c.entry +
                           R"(, "Good/one": {"glyphs": ["🪙"]}}})";
        std::vector<std::string> errors;
        ArtMap map = ArtMap::Parse(json::parse(text), errors);
        // Exactly one error is required: a single mistake must not set off follow-up messages.
        ASSERT_EQ(errors.size(), 1u) << c.entry;
        EXPECT_NE(errors[0].find("sprite \""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_TRUE(map.Find("Good/one")) << "the good entry stays usable: " << c.entry;
    }
}

TEST(ArtMapTest, TheShippedMapLoadsCleanly) {
    std::vector<std::string> errors;
    ArtMap map = ArtMap::Load(std::string(HM_ASSETS_DIR) + "/art/artmap.json", errors);
    // Lists every problem in the map file in one run instead of stopping at the first.
    for (const auto& e : errors) ADD_FAILURE() << e;
    EXPECT_GT(map.size(), 50u);
    // The locked look of a promote course is its own recipe, not the plain course's.
    auto locked = map.Find("Views/UpgradeView/Texture/promote_read_lock");
    auto open = map.Find("Views/UpgradeView/Texture/promote_read");
    ASSERT_TRUE(locked && open);
    EXPECT_EQ(locked->glyphs.size(), 2u);
    EXPECT_EQ(open->glyphs.at(0).text, "📖");
    // The item folder's families go before its catch-all: an outfit is its clothes, a fragment
    // carries a puzzle piece, a photo is its place; any other item is looked up by its icon name.
    struct Case {
        const char* address;
        const char* glyph;
        size_t glyphs;
    };
    // The glyph count separates the families: item_610012 is one glyph, while the fragment
    // item_510013 has a second one. The last address fits no family and ends at the catch-all's
    // single glyph.
    for (const Case& c : {Case{"Views/Common/Icon/Item/item_610012", "👗", 1},
                          Case{"Views/Common/Icon/Item/item_510013", "🥻", 2},
                          Case{"Views/Common/Icon/Item/item_710103", "🌄", 1},
                          Case{"Views/Common/Icon/Item/item_530103", "🌌", 2},
                          Case{"Views/Common/Icon/Item/item_no_such_icon", "🎁", 1}}) {
        auto r = map.Find(c.address);
        ASSERT_TRUE(r) << c.address;
        // The count must be asserted first, because the next check indexes the first glyph without
        // a bounds check.
        ASSERT_EQ(r->glyphs.size(), c.glyphs) << c.address;
        EXPECT_EQ(r->glyphs[0].text, c.glyph) << c.address;
    }
}

}  // namespace
