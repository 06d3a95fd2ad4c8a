// The software renderer's own fills and copies (SoftBlend, StretchCache) give exactly the pixels of
// SDL's own drawing: every case drawn both ways over a translucent background, on the frame a
// stretch is first made, the frame it is kept and a frame it is reused.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Render.h"

using namespace engine;

namespace {

std::shared_ptr<Texture> Pattern(int w, int h, bool opaque) {
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int a = (x + y) % 5 == 0 ? 0 : (x * 37 + y * 23) % 256;  // runs of clear pixels, some opaque
            if ((x * y) % 7 == 3) a = 255;
            px.insert(px.end(), {uint8_t(x * 15 + 3), uint8_t(y * 19), uint8_t((x * y * 7) % 256),
                                 uint8_t(opaque ? 255 : a)});
        }
    return Texture::FromPixels(w, h, std::move(px));
}

struct Case {
    int texture;  // -1: a fill of `tint`
    Rect src = {}, dst = {};
    Color tint = Color::White();
    std::optional<Rect> clip = std::nullopt;
    bool flip = false;
};

const Color kTinted{0.8f, 0.3f, 1, 1}, kFaded{1, 1, 1, 0.45f}, kBoth{0.5f, 1, 0.2f, 0.7f};

const Case kCases[] = {
    // translucent fills: fractional, thinner than a pixel, past every edge, cut by a clip
    {-1, {}, {3.3f, 4.6f, 50.2f, 30.7f}, {0.9f, 0.2f, 0.4f, 0.5f}},
    {-1, {}, {60.5f, 10, 0.4f, 40}, {0.1f, 0.9f, 0.4f, 0.004f}},
    {-1, {}, {-3.7f, -2.2f, 40, 30}, {0.3f, 0.3f, 1, 0.996f}},
    {-1, {}, {700.2f, 1260.9f, 40, 40}, {1, 1, 0, 0.3f}},
    {-1, {}, {80, 60, 100, 100}, {0, 0, 0, 0.6f}, Rect{100, 70, 30.5f, 20.2f}},
    // copies at their own size: plain, tinted, faded, both; a part; a source past the texture
    {0, {}, {10.6f, 100.2f, 17, 13}},
    {0, {}, {40, 100, 17.4f, 13.9f}, kTinted},
    {0, {}, {70, 100, 17, 13}, kFaded},
    {0, {}, {100, 100, 17, 13}, kBoth},
    {0, {3, 2, 9, 7}, {130, 100, 9, 7}, kFaded},
    {0, {-4, -3, 12, 10}, {150, 100, 12, 10}},
    {1, {}, {170, 100, 17, 13}, kTinted},
    // cut by each edge of the output and of a clip
    {0, {}, {-5, 130, 17, 13}, kBoth},
    {0, {}, {710, 130, 17, 13}},
    {0, {}, {300, -6, 17, 13}, kTinted},
    {0, {}, {300, 1272, 17, 13}, kFaded},
    {0, {}, {20, 150, 17, 13}, kBoth, Rect{25, 153, 8, 5}},
    {0, {}, {40, 150, 17, 13}, Color::White(), Rect{30, 140, 20, 15}},
    {0, {}, {60, 150, 17, 13}, kFaded, Rect{65, 155, 40, 40}},
    // scaled: up, down, one way only, odd sizes, tinted and faded, a part
    {0, {}, {10.7f, 200.2f, 90.6f, 55.3f}},
    {0, {}, {120, 200, 9, 6}, kBoth},
    {0, {2, 3, 10, 8}, {140.4f, 200.9f, 47, 61.8f}, kTinted},
    {0, {}, {200, 200, 17, 40}, kFaded},
    {1, {}, {230, 200, 70, 50}},
    {1, {1, 1, 12, 9}, {310, 200, 50, 40}, {0.4f, 1, 0.7f, 1}},
    {1, {}, {370, 200, 50, 30}, kFaded},
    {2, {}, {430, 200, 30, 90}, kBoth},
    {3, {}, {470, 200, 31, 29}},
    // scaled and cut by the output's edges, or inside a clip, or cut by one (left to SDL)
    {0, {}, {-12, 300, 60, 40}, kTinted},
    {0, {}, {690.5f, 1250.2f, 61, 47}, {1, 0.8f, 1, 0.9f}},
    {0, {}, {400, -20, 45, 33}},
    {1, {}, {-20, 1270, 45, 33}, Color::White(), Rect{0, 1260, 10, 15}},
    {0, {}, {30, 360, 40, 20}, Color::White(), Rect{20, 350, 100, 50}},
    {0, {}, {130, 360, 60, 40}, kFaded, Rect{140, 350, 100, 30}},
    // flipped: SDL's own path either way
    {0, {}, {250, 360, 34, 26}, kBoth, std::nullopt, true},
};

class SoftBlendTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Render::Init({RenderBackend::Offscreen, 720, 1280})); }
    void TearDown() override { Render::Reset(); }

    std::vector<std::vector<Color32>> Draw(bool own) {
        Renderer* r = Render::Get();
        r->SetOwnDrawing(own);
        std::vector<std::vector<Color32>> frames;
        for (int frame = 0; frame < 3; ++frame) {
            r->BeginFrame({0.2f, 0.5f, 0.7f, 0.5f});  // a translucent output: the blends' alpha shows
            for (const Case& c : kCases) {
                if (c.clip) r->PushClip(*c.clip);
                TextureDraw d;
                d.src = c.src;
                d.dst = c.dst;
                d.tint = c.tint;
                d.flipX = c.flip;
                if (c.texture < 0) {
                    r->FillRect(c.dst, c.tint);
                } else {
                    r->DrawTexture(*textures_[c.texture], d);
                }
                if (c.clip) r->PopClip();
            }
            r->EndFrame();
            std::vector<Color32> out;
            for (int y = 0; y < 1280; ++y)
                for (int x = 0; x < 720; ++x) out.push_back(r->ReadPixel(x, y).value_or(Color32{}));
            frames.push_back(std::move(out));
        }
        return frames;
    }

    std::shared_ptr<Texture> textures_[4] = {Pattern(17, 13, false), Pattern(17, 13, true), Pattern(1, 9, false),
                                             Pattern(3, 3, false)};
};

TEST_F(SoftBlendTest, OwnDrawingGivesSdlsPixels) {
    auto sdl = Draw(false), own = Draw(true);
    for (size_t f = 0; f < sdl.size(); ++f)
        for (size_t i = 0; i < sdl[f].size(); ++i) {
            const Color32 &a = sdl[f][i], &b = own[f][i];
            ASSERT_EQ(a, b) << "frame " << f << " pixel " << i % 720 << "," << i / 720 << ": sdl " << int(a.r) << ","
                            << int(a.g) << "," << int(a.b) << "," << int(a.a) << " own " << int(b.r) << ","
                            << int(b.g) << "," << int(b.b) << "," << int(b.a);
        }
    EXPECT_GT(Render::Get()->StretchBytes(), 0u);
}

}  // namespace
