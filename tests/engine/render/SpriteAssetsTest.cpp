/*
 * Checks how image files become sprites when asked for by address. The fixture points the asset
 * root at a temporary folder, and each test puts the files it needs under UI there. A load is only
 * queued; Frame() steps the clock and pumps Assets, which runs the callbacks, so results are
 * looked at after it. Files that are missing, refused or not images still give a sprite, marked as
 * a placeholder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteAssets.h"
#include "engine/time/Time.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class SpriteAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "UI");
        Assets::SetRoot(root);
        Time::Reset();
    }
    // The asset root is shared by the whole process, so it goes back to "assets" for the tests
    // that follow.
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
    // Must stay above root: members are initialised in declaration order, and root takes its path
    // from tmp.
    hmtest::TempDir tmp{"sprites"};
    std::filesystem::path root = tmp.path();
};

TEST_F(SpriteAssetsTest, PngLoadsOnALaterFrame) {
    // Make a 16x8 PNG with the offscreen renderer.
    ASSERT_TRUE(Render::Init({RenderBackend::Offscreen, 16, 8}));
    Render::Get()->BeginFrame(Color::FromBytes(0, 128, 255));
    Render::Get()->EndFrame();
    ASSERT_TRUE(Render::Get()->Screenshot(root / "UI" / "icon.png"));

    std::shared_ptr<const Sprite> got;
    SpriteAssets::Load("Assets/AddressableAsset/UI/icon.png", [&](auto s) { got = s; });
    // The file exists, yet the callback must not run inside Load itself.
    EXPECT_FALSE(got);
    Frame();
    ASSERT_TRUE(got);
    ASSERT_FALSE(got->placeholder());
    EXPECT_EQ(got->width(), 16);
    EXPECT_EQ(got->height(), 8);
    EXPECT_EQ(got->texture->Pixel(8, 4), (Color32{0, 128, 255, 255}));  // inside the letterboxed area
    // Column 1 falls in the black bar beside the cleared area, column 8 in its middle.
    EXPECT_EQ(got->texture->Pixel(1, 4), (Color32{0, 0, 0, 255}));
    // Cached: the same sprite again.
    EXPECT_EQ(SpriteAssets::Peek("Assets/AddressableAsset/UI/icon.png"), got);
    EXPECT_EQ(SpriteAssets::Peek("UI/icon"), got) << "an address without extension finds the PNG";
    EXPECT_EQ(SpriteAssets::Peek("UI/none"), nullptr) << "not loaded yet: it starts the load";
    Frame();
    // A failed load is kept as a placeholder, so a null from Peek means still pending, not
    // missing.
    ASSERT_TRUE(SpriteAssets::Peek("UI/none"));
    EXPECT_TRUE(SpriteAssets::Peek("UI/none")->placeholder());
    // The generic asset path hands out the same sprite.
    SpriteAssets::RegisterKind();
    std::shared_ptr<const Sprite> generic;
    Assets::Load<Sprite>("Assets/AddressableAsset/UI/icon.png", [&](auto& s) { generic = s.asset; });
    Frame();
    EXPECT_EQ(generic, got);
}

TEST_F(SpriteAssetsTest, MissingFileIsAPlaceholderLoggedOnce) {
    LogCapture log;
    int calls = 0;
    std::shared_ptr<const Sprite> got;
    // Both requests are made before the frame: each callback runs, but the one failure is logged
    // once.
    for (int i = 0; i < 2; ++i) {
        SpriteAssets::Load("Assets/AddressableAsset/UI/none.png", [&](auto s) {
            got = s;
            ++calls;
        });
    }
    Frame();
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->placeholder());
    EXPECT_EQ(got->placeholderColor, PlaceholderColor("Assets/AddressableAsset/UI/none.png"));
    EXPECT_EQ(log.Count("UI/none.png"), 1u);
}

TEST_F(SpriteAssetsTest, UnusableFilesAndRefusedAddressesArePlaceholders) {
    std::ofstream(root / "UI" / "text.png") << "not an image";
    LogCapture log;
    // The first two addresses are refused for leaving the root, by ".." and by an absolute path;
    // the third is accepted but fails to decode, so it is logged under its own name.
    for (const char* address : {"Assets/AddressableAsset/../secret.png", "/etc/passwd", "UI/text.png"}) {
        std::shared_ptr<const Sprite> got;
        SpriteAssets::Load(address, [&](auto s) { got = s; });
        Frame();
        ASSERT_TRUE(got) << address;
        EXPECT_TRUE(got->placeholder()) << address;
    }
    EXPECT_EQ(log.Count("refused"), 2u);
    EXPECT_EQ(log.Count("UI/text.png"), 1u);
}

}  // namespace
