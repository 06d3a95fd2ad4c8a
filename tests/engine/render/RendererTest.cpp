// Golden pixels from the offscreen (software) renderer, which draws the same on every machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/render/Sprite.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const Color kClear = Color::FromBytes(10, 20, 30);

std::shared_ptr<Texture> Solid(int w, int h, Color32 c) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return Texture::FromPixels(w, h, std::move(px));
}

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override { Start(720, 1280); }
    void TearDown() override { Render::Reset(); }
    void Start(int w, int h) {
        ASSERT_TRUE(Render::Init({RenderBackend::Offscreen, w, h}));
        r = Render::Get();
        r->BeginFrame(kClear);
    }
    Color32 At(int x, int y) { return r->ReadPixel(x, y).value_or(Color32{1, 2, 3, 4}); }
    Renderer* r = nullptr;
};

TEST_F(OffscreenTest, RectTintAlphaAndClear) {
    r->FillRect({10, 10, 20, 20}, Color::FromBytes(255, 0, 0));
    TextureDraw d;
    d.dst = {100, 100, 40, 40};
    d.tint = Color::FromBytes(0, 255, 0);
    r->DrawTexture(*Solid(2, 2, {255, 255, 255, 255}), d);
    d.dst = {200, 100, 40, 40};
    d.tint = {1, 1, 1, 0.5f};
    r->DrawTexture(*Solid(2, 2, {255, 255, 255, 255}), d);
    r->EndFrame();

    EXPECT_EQ(At(15, 15), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(30, 30), (Color32{10, 20, 30, 255}));  // right/bottom edges are outside
    EXPECT_EQ(At(120, 120), (Color32{0, 255, 0, 255}));
    Color32 half = At(220, 120);
    EXPECT_NEAR(half.r, (255 + 10) / 2, 2);
    EXPECT_NEAR(half.b, (255 + 30) / 2, 2);
}

TEST_F(OffscreenTest, FlipRotateAndGray) {
    // Two pixels: red | blue.
    auto tex = Texture::FromPixels(2, 1, std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    TextureDraw d;
    d.dst = {0, 0, 40, 20};
    r->DrawTexture(*tex, d);
    d.dst = {0, 100, 40, 20};
    d.flipX = true;
    r->DrawTexture(*tex, d);
    // A 40x20 bar turned a quarter around its centre (120, 210) stands 20 wide and 40 tall.
    d = {};
    d.dst = {100, 200, 40, 20};
    d.rotation = 90;
    r->DrawTexture(*Solid(1, 1, {255, 255, 255, 255}), d);
    d = {};
    d.dst = {300, 0, 20, 20};
    d.gray = true;
    r->DrawTexture(*Solid(1, 1, {255, 0, 0, 255}), d);
    r->EndFrame();

    EXPECT_EQ(At(5, 10).r, 255);
    EXPECT_EQ(At(35, 10).b, 255);
    EXPECT_EQ(At(5, 110).b, 255);  // flipped: blue on the left
    EXPECT_EQ(At(35, 110).r, 255);
    EXPECT_EQ(At(120, 195), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(105, 210), (Color32{10, 20, 30, 255}));
    Color32 gray = At(310, 10);
    EXPECT_EQ(gray.r, gray.g);
    EXPECT_EQ(gray.g, gray.b);
    EXPECT_NEAR(gray.r, 76, 1);  // the luma of pure red
}

// Flat quads are fills: the same pixels as stretching a white texture with the tint, translucent
// and opaque, at fractional and sub-pixel placements, in and out of a clip; turned ones cover the
// turned rectangle.
TEST_F(OffscreenTest, FlatQuadsMatchAStretchedWhiteTexture) {
    auto white = Solid(1, 1, {255, 255, 255, 255});  // not the shared one: drawn as a texture
    const Rect rects[] = {{3.3f, 4.6f, 50.2f, 30.7f}, {60, 10, 0.6f, 40}, {100.5f, 0.5f, 80, 80}, {-10, -5, 40, 40}};
    const Color tints[] = {Color::FromBytes(200, 40, 90), {0.3f, 0.8f, 0.1f, 0.45f}, {1, 1, 1, 0.02f}};
    auto draw = [&](bool flat, int x0) {
        r->BeginFrame(kClear);
        for (int round = 0; round < 2; ++round) {
            if (round == 1) r->PushClip({0, 150, 180, 60});
            for (size_t i = 0; i < std::size(rects); ++i) {
                TextureDraw d;
                d.dst = rects[i];
                d.dst.y += round * 150;
                d.tint = tints[i % std::size(tints)];
                if (flat) r->FillQuad(d); else r->DrawTexture(*white, d);
                d.dst.x += 200, d.tint = tints[(i + 1) % std::size(tints)];
                if (flat) r->DrawTexture(*Texture::White(), d); else r->DrawTexture(*white, d);
            }
            if (round == 1) r->PopClip();
        }
        r->EndFrame();
        std::vector<Color32> px;
        for (int y = 0; y < 320; ++y)
            for (int x = x0; x < x0 + 420; ++x) px.push_back(At(x, y));
        return px;
    };
    std::vector<Color32> stretched = draw(false, 0), filled = draw(true, 0);
    for (size_t i = 0; i < stretched.size(); ++i) {
        ASSERT_EQ(stretched[i], filled[i]) << "pixel " << i % 420 << "," << i / 420;
    }

    r->BeginFrame(kClear);
    TextureDraw turned;
    turned.dst = {300, 300, 100, 20};
    turned.rotation = 90;
    turned.tint = Color::FromBytes(0, 0, 255);
    r->FillQuad(turned);
    r->EndFrame();
    EXPECT_EQ(At(350, 270), (Color32{0, 0, 255, 255}));  // turned about the centre: now tall
    EXPECT_EQ(At(310, 310), (Color32{10, 20, 30, 255}));
}

// Scaled copies drawn through the kept stretches give SDL's own pixels: grown and shrunk, at
// fractional places, cut by a clip or the output's edge, tinted and translucent, on the frame a
// stretch is first made, the frame it is kept and a frame it is reused; a texture gone takes its
// stretches with it.
TEST_F(OffscreenTest, KeptStretchesDrawAsSdl) {
    std::vector<uint8_t> px;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 17; ++x)
            px.insert(px.end(), {uint8_t(x * 15), uint8_t(y * 19), uint8_t((x * y * 7) % 256), uint8_t((x + y) * 9)});
    auto tex = Texture::FromPixels(17, 13, px);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    auto opaque = Texture::FromPixels(17, 13, std::move(px));  // copied rather than blended once kept
    struct Case {
        Rect src, dst;
        Color tint;
        bool opaque = false;
    };
    const Case cases[] = {{{}, {10.7f, 20.2f, 90.6f, 55.3f}, Color::White()},
                          {{}, {120, 15, 9, 6}, {1, 0.5f, 0.25f, 0.8f}},
                          {{2, 3, 10, 8}, {200.4f, 30.9f, 47, 61.8f}, {0.2f, 0.9f, 1, 1}},
                          {{}, {-12, 100, 60, 40}, Color::White()},
                          {{}, {20, 160, 60, 40}, {1, 1, 1, 0.3f}},  // cut by the clip below
                          {{}, {30, 215, 40, 20}, Color::White()},  // inside the clip
                          {{}, {160, 100, 70, 50}, Color::White(), true},
                          {{1, 1, 12, 9}, {170, 170, 50, 40}, {0.4f, 1, 0.7f, 1}, true},
                          {{}, {100, 200, 50, 30}, {1, 1, 1, 0.6f}, true},
                          {{}, {690.5f, 1250.2f, 61, 47}, {1, 0.8f, 1, 0.9f}},  // cut by two edges
                          {{}, {-20, 40, 45, 33}, Color::White(), true}};
    auto draw = [&](bool keep) {
        r->SetOwnDrawing(keep);
        std::vector<std::vector<Color32>> frames;
        for (int frame = 0; frame < 3; ++frame) {
            r->BeginFrame(kClear);
            for (size_t i = 0; i < std::size(cases); ++i) {
                if (i == 4) r->PushClip({0, 180, 150, 70});
                if (i == std::size(cases) - 1) r->PushClip({0, 50, 10, 20});  // cut by the edge and the clip
                TextureDraw d;
                d.src = cases[i].src;
                d.dst = cases[i].dst;
                d.tint = cases[i].tint;
                r->DrawTexture(cases[i].opaque ? *opaque : *tex, d);
                if (i == 5 || i == std::size(cases) - 1) r->PopClip();
            }
            r->EndFrame();
            std::vector<Color32> out;
            for (int y = 0; y < 260; ++y)
                for (int x = 0; x < 260; ++x) out.push_back(At(x, y));
            for (int y = 1240; y < 1280; ++y)
                for (int x = 680; x < 720; ++x) out.push_back(At(x, y));
            frames.push_back(std::move(out));
        }
        return frames;
    };
    auto sdl = draw(false), kept = draw(true);
    EXPECT_GT(r->StretchBytes(), 0u);
    for (size_t f = 0; f < sdl.size(); ++f)
        for (size_t i = 0; i < sdl[f].size(); ++i)
            ASSERT_EQ(sdl[f][i], kept[f][i]) << "frame " << f << " pixel " << i;
    tex.reset();
    opaque.reset();
    r->BeginFrame(kClear);
    r->EndFrame();
    EXPECT_EQ(r->StretchBytes(), 0u);
}

// A full-screen opaque fill hides what was drawn before it; a translucent one, one short of the
// edge or one inside a clip leaves what lies outside it as it was drawn.
TEST_F(OffscreenTest, FullScreenFillHidesOnlyWhatItCovers) {
    const Color red = Color::FromBytes(255, 0, 0), blue = Color::FromBytes(0, 0, 255);
    auto frame = [&](const std::function<void()>& cover) {
        r->BeginFrame(kClear);
        TextureDraw d;
        d.dst = {0, 5, 35, 30};
        r->DrawTexture(*Solid(3, 3, {0, 255, 0, 255}), d);
        cover();
        r->FillRect({100, 100, 10, 10}, red);
        r->EndFrame();
    };
    frame([&] { r->FillRect({0, 0, 720, 1280}, blue); });
    EXPECT_EQ(At(10, 10), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(105, 105), (Color32{255, 0, 0, 255}));
    frame([&] { r->FillRect({0, 0, 720, 1280}, {0, 0, 1, 0.5f}); });
    EXPECT_EQ(At(10, 10).g, 127);
    frame([&] { r->FillRect({1, 0, 719, 1280}, blue); });
    EXPECT_EQ(At(0, 10), (Color32{0, 255, 0, 255}));
    frame([&] {
        r->PushClip({20, 0, 700, 1280});
        r->FillRect({0, 0, 720, 1280}, blue);
        r->PopClip();
    });
    EXPECT_EQ(At(10, 10), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(30, 10), (Color32{0, 0, 255, 255}));
}

TEST_F(OffscreenTest, ClipStackIntersects) {
    r->PushClip({0, 0, 50, 50});
    r->PushClip({25, 25, 100, 100});
    r->FillRect({0, 0, 200, 200}, Color::White());
    r->PopClip();
    r->FillRect({0, 100, 200, 20}, Color::White());  // outside the outer clip: dropped
    r->PopClip();
    r->FillRect({300, 300, 10, 10}, Color::White());  // no clip any more
    r->EndFrame();

    EXPECT_EQ(At(30, 30), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(10, 10), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(At(60, 30), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(At(10, 110), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(At(305, 305), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(r->stats().drawCalls, 2);
}

TEST_F(OffscreenTest, PlaceholderColourIsStablePerAddress) {
    const std::string a = "Assets/AddressableAsset/UI/missing_a.png";
    const std::string b = "Assets/AddressableAsset/UI/missing_b.png";
    EXPECT_EQ(PlaceholderColor(a), PlaceholderColor(a));
    EXPECT_NE(PlaceholderColor(a), PlaceholderColor(b));
    TextureDraw d;
    d.dst = {0, 0, 50, 50};
    DrawSprite(*r, *Sprite::Placeholder(a), d);
    d.dst = {0, 50, 50, 50};
    d.tint = {1, 1, 1, 0};  // invisible
    DrawSprite(*r, *Sprite::Placeholder(b), d);
    r->EndFrame();
    EXPECT_EQ(At(25, 25), PlaceholderColor(a).ToBytes());
    EXPECT_EQ(At(25, 75), (Color32{10, 20, 30, 255}));
}

TEST_F(OffscreenTest, SlicedKeepsCorners) {
    // 3x3 texture: white border, red centre; one-pixel borders.
    std::vector<uint8_t> px;
    for (int i = 0; i < 9; ++i) {
        if (i == 4)
            px.insert(px.end(), {255, 0, 0, 255});
        else
            px.insert(px.end(), {255, 255, 255, 255});
    }
    auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(Texture::FromPixels(3, 3, px)));
    sprite->border = {1, 1, 1, 1};
    DrawSpriteSliced(*r, *sprite, {0, 0, 100, 60}, Color::White());
    r->EndFrame();
    EXPECT_EQ(At(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(50, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(99, 30), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(50, 30), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(2, 30), (Color32{255, 0, 0, 255}));  // the edge stays one pixel wide
}

TEST_F(OffscreenTest, ScreenshotRoundTrips) {
    r->FillRect({0, 0, 10, 10}, Color::FromBytes(200, 100, 50));
    r->EndFrame();
    hmtest::TempDir tmp("screenshot");
    auto file = tmp / "render_screenshot_test.png";
    ASSERT_TRUE(r->Screenshot(file));
    auto back = Texture::FromFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 720);
    EXPECT_EQ(back->height(), 1280);
    EXPECT_EQ(back->Pixel(5, 5), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(back->Pixel(50, 50), (Color32{10, 20, 30, 255}));
    std::filesystem::remove(file);
}

TEST_F(OffscreenTest, WideOutputIsLetterboxed) {
    Render::Reset();
    Start(1440, 1280);
    r->FillRect({0, 0, 10, 10}, Color::White());
    r->EndFrame();
    EXPECT_EQ(At(100, 640), (Color32{0, 0, 0, 255}));      // the left bar
    EXPECT_EQ(At(365, 5), (Color32{255, 255, 255, 255}));  // design (0,0) is at x = 360
    EXPECT_EQ(At(720, 640), (Color32{10, 20, 30, 255}));
}

TEST(RenderService, PassesRunInOrderAndNoneBackendCounts) {
    ASSERT_TRUE(Render::Init({RenderBackend::None}));
    std::vector<int> order;
    Render::AddPass(Render::kUiPass, [&](Renderer&) { order.push_back(2); });
    int gone = Render::AddPass(Render::kWorldPass + 1, [&](Renderer&) { order.push_back(9); });
    Render::AddPass(Render::kWorldPass, [&](Renderer& r) {
        order.push_back(1);
        r.FillRect({0, 0, 1, 1}, Color::White());
    });
    Render::RemovePass(gone);
    Render::Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(Render::Get()->stats().drawCalls, 1);
    LogCapture log;
    EXPECT_FALSE(Render::Get()->Screenshot("never.png"));
    EXPECT_FALSE(std::filesystem::exists("never.png"));
    Render::Reset();
    Render::Frame();  // no renderer: nothing happens
}

}  // namespace

TEST(WindowBackend, StartsAndDrawsOnTheDummyDriver) {
    // The test environment sets SDL_VIDEODRIVER=dummy: no real window opens.
    ASSERT_TRUE(Render::Init({RenderBackend::Window, 360, 640}));
    Letterbox box = Render::letterbox();
    EXPECT_EQ(box.windowW, 360);
    EXPECT_GT(box.outputW, 0);
    Render::AddPass(0, [](Renderer& r) { r.FillRect({0, 0, 10, 10}, Color::White()); });
    Render::Frame();
    EXPECT_EQ(Render::Get()->stats().drawCalls, 1);
    Render::Reset();
}
