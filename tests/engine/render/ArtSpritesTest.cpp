/*
 * Checks that sprites without an image file are painted from art map recipes, cached, and replaced
 * by placeholders when that is impossible. The fixture writes a small map into a temporary asset
 * root and points ArtSprites at it. A request goes in through SpriteAssets::Load and is answered
 * by its callback when Frame pumps the assets. These services hold global state, so TearDown
 * resets them between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ArtSprites.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteAssets.h"
#include "engine/time/Time.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class ArtSpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stream is a temporary and closes at the end of this statement, so the map is
        // complete on disk before Configure gets its path. "Views/Bad" carries a broken colour on
        // purpose.
        std::ofstream(tmp / "artmap.json") << R"({
          "sprites": {
            "Views/Icon/gold": {"glyphs": ["🪙"], "bg": {"shape": "circle", "fill": "#FFF6E4"}, "size": 64},
            "Views/Parts/part_{id}_{lv}": {"glyphs": ["🛏"], "badge": {"level": "{lv}"}},
            "Views/Panel": {"size": 96, "bg": {"shape": "round", "fill": "#FFFFFF"}, "slice": 24},
            "Views/Bad": {"glyphs": ["x"], "tint": "#zz"}
          }})";
        Assets::SetRoot(tmp.path());
        Time::Reset();
        ArtSprites::Configure(tmp / "artmap.json");
    }
    void TearDown() override {
        SpriteAssets::Reset();
        Assets::Reset();
        Render::Reset();
        Assets::SetRoot("assets");
    }
    void Frame() {
        Time::BeginFrame(1.0 / 60);
        Assets::Pump();
    }
    // The callback writes into a local variable, so this relies on the load being answered within
    // the one Frame. The result is null if it was not.
    std::shared_ptr<const Sprite> LoadNow(const std::string& address) {
        std::shared_ptr<const Sprite> got;
        SpriteAssets::Load(address, [&](auto s) { got = s; });
        Frame();
        return got;
    }
    hmtest::TempDir tmp{"art"};
};

TEST_F(ArtSpritesTest, AMissingFileIsPaintedFromItsRecipeOnceHoweverOftenAsked) {
    LogCapture log;
    int calls = 0;
    std::shared_ptr<const Sprite> first, second;
    // The two spellings of the address must meet in one cache entry: both loads are pending
    // together and still share one paint.
    SpriteAssets::Load("Assets/AddressableAsset/Views/Icon/gold.png", [&](auto s) { first = s, ++calls; });
    SpriteAssets::Load("Views/Icon/gold", [&](auto s) { second = s, ++calls; });
    EXPECT_FALSE(first) << "never on the asking frame";
    Frame();
    ASSERT_EQ(calls, 2);
    ASSERT_TRUE(first && !first->placeholder());
    EXPECT_EQ(first, second) << "one paint for both requests";
    EXPECT_EQ(first->width(), 64);
    // The glyph is in colour in the middle; the corner outside the circle stays clear.
    Color32 mid = first->texture->Pixel(32, 32);
    EXPECT_GT(mid.a, 200);
    EXPECT_FALSE(mid.r == mid.g && mid.g == mid.b) << "a colour glyph, not a gray box";
    EXPECT_EQ(first->texture->Pixel(0, 0).a, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(LoadNow("Views/Icon/gold"), first);
        EXPECT_EQ(SpriteAssets::Peek("Views/Icon/gold"), first);
    }
    EXPECT_EQ(ArtSprites::GetStats().painted, 1u);
    // Four bytes a pixel: 64 * 64 * 4 = 16384, counted once although the sprite was loaded seven
    // times.
    EXPECT_EQ(ArtSprites::GetStats().bytes, 64u * 64u * 4u);
    EXPECT_EQ(log.Count("not found"), 0u);
}

TEST_F(ArtSpritesTest, PatternsBadgesAndSlicesReachTheSprite) {
    auto level1 = LoadNow("Views/Parts/part_101_1");
    auto level5 = LoadNow("Views/Parts/part_101_5");
    ASSERT_TRUE(level1 && level5 && !level1->placeholder());
    // Both addresses give the same glyph and differ in the captured level, so equal pixels would
    // mean the badge was not drawn or the two shared a cache entry.
    EXPECT_NE(level1->texture->pixels(), level5->texture->pixels()) << "the level badge differs";
    auto panel = LoadNow("Views/Panel");
    ASSERT_TRUE(panel && !panel->placeholder());
    EXPECT_FLOAT_EQ(panel->border.left, 24);
    EXPECT_EQ(ArtSprites::GetStats().painted, 3u);
}

TEST_F(ArtSpritesTest, NoRecipeIsAPlaceholderWarnedOncePerAddressAndBadEntriesAreErrors) {
    // The capture begins after SetUp has called Configure, yet the map's own error is expected in
    // it, once for the three loads.
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        auto got = LoadNow("Views/Nothing/here");
        ASSERT_TRUE(got);
        EXPECT_TRUE(got->placeholder());
    }
    EXPECT_EQ(log.Count("sprite not found, no recipe"), 1u);
    EXPECT_EQ(log.Count("Views/Nothing/here"), 1u);
    EXPECT_EQ(log.Count("sprite \"Views/Bad\""), 1u) << "the map's bad entry, named once";
    EXPECT_TRUE(LoadNow("Views/Bad")->placeholder());
}

TEST_F(ArtSpritesTest, WithoutTheEmojiFontEverythingIsAPlaceholderLoggedOnce) {
    // Configures again with a font family that should not exist, before the capture starts.
    ArtSprites::Configure(tmp / "artmap.json", "No Such Emoji Family 42");
    LogCapture log;
    for (const char* address : {"Views/Icon/gold", "Views/Parts/part_101_2", "Views/Icon/gold"}) {
        auto got = LoadNow(address);
        ASSERT_TRUE(got) << address;
        EXPECT_TRUE(got->placeholder()) << address;
    }
    EXPECT_EQ(log.Count("fonts-noto-color-emoji"), 1u);
    // The missing font is reported once for everything, in place of a warning for each address,
    // even though these addresses have recipes.
    EXPECT_EQ(log.Count("sprite not found"), 0u);
    EXPECT_EQ(ArtSprites::GetStats().painted, 0u);
}

}  // namespace
