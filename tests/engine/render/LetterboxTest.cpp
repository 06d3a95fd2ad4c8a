/*
 * Checks how a 720 x 1280 design is fitted into windows of other shapes and how window points map
 * back to design points. Letterbox::For takes the window size and, where it differs, the output
 * size; Viewport is in output pixels, while WindowToDesign takes window coordinates.
 */
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

using namespace engine;

TEST(Letterbox, MapsWindowToDesign) {
    struct Case {
        const char* name;
        Letterbox box;
        Rect viewport;
        Vec2 window, design;
    };
    // The smaller of the two scales wins and the rest is split into equal bars. For 1600 x 900 the
    // scale is 900 / 1280 = 0.703125, so the width is 506.25 and the left bar is (1600 - 506.25) /
    // 2 = 546.875.
    const Case cases[] = {
        {"exact", Letterbox::For(720, 1280), {0, 0, 720, 1280}, {360, 640}, {360, 640}},
        {"half size", Letterbox::For(360, 640), {0, 0, 720 * 0.5f, 640}, {90, 160}, {180, 320}},
        {"wider: bars left and right", Letterbox::For(1440, 1280), {360, 0, 720, 1280}, {360, 0}, {0, 0}},
        {"taller: bars top and bottom",
         Letterbox::For(720, 2560),
         {0, 640, 720, 1280},
         {720, 1920},
         {720, 1280}},
        {"high-DPI output twice the window",
         Letterbox::For(360, 640, 720, 1280),
         {0, 0, 720, 1280},
         {180, 320},
         {360, 640}},
        {"landscape window",
         Letterbox::For(1600, 900, 1600, 900),
         {800 - 253.125f, 0, 506.25f, 900},
         {800, 450},
         {360, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect v = c.box.Viewport();
        EXPECT_NEAR(v.x, c.viewport.x, 0.01f);
        EXPECT_NEAR(v.y, c.viewport.y, 0.01f);
        EXPECT_NEAR(v.width, c.viewport.width, 0.01f);
        EXPECT_NEAR(v.height, c.viewport.height, 0.01f);
        Vec2 d = c.box.WindowToDesign(c.window);
        EXPECT_NEAR(d.x, c.design.x, 0.01f);
        EXPECT_NEAR(d.y, c.design.y, 0.01f);
    }
}

TEST(Letterbox, BarsAreOutsideTheDesign) {
    Letterbox wide = Letterbox::For(1440, 1280);
    // The bar is 360 wide at scale 1, so x = 100 maps to -260 and x = 1300 to 940, past the
    // design's 720.
    EXPECT_FALSE(Letterbox::InDesign(wide.WindowToDesign({100, 640})));
    EXPECT_FALSE(Letterbox::InDesign(wide.WindowToDesign({1300, 640})));
    EXPECT_TRUE(Letterbox::InDesign(wide.WindowToDesign({720, 640})));
    Letterbox tall = Letterbox::For(720, 2560);
    EXPECT_FALSE(Letterbox::InDesign(tall.WindowToDesign({360, 100})));
    EXPECT_FALSE(Letterbox::InDesign(tall.WindowToDesign({360, 1920})));  // the bottom edge is outside
}
