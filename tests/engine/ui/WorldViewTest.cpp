// A view camera drawn through a UI WorldView: its sorting layer shows inside the view's rectangle
// only, in the UI's draw order (the graphic before it under, the one after it over), and the world
// pass of the main camera leaves that layer out while the view camera is enabled.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldView.h"
#include "support/RenderScene.h"

using namespace engine;

namespace {

constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};

std::shared_ptr<const Sprite> Solid(int w, int h, Color32 c) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    return Sprite::FromTexture(Texture::FromPixels(w, h, std::move(px)));
}

class WorldViewTest : public uitest::UiTest {
protected:
    void SetUp() override {
        uitest::UiTest::SetUp();
        ASSERT_TRUE(Render::Init({RenderBackend::Offscreen}));
        SortingLayers::Set({"Default", "Preview"});
        main = hmtest::AddMainCamera();  // 100 pixels per unit, world (0, 0) at screen (360, 640)
        Node* cam = Node::Create("ViewCamera");
        cam->transform()->SetPosition({0, -60, -10});
        view = cam->AddComponent<Camera>();
        view->SetOrthographicSize(1);  // 200 pixels high: 100 pixels per unit in the view below
        view->SetViewLayers({"Preview"});
    }
    SpriteRenderer* Add(const char* name, int w, int h, Color32 c, Vec3 at, const char* layer) {
        Node* n = Node::Create(name);
        n->transform()->SetPosition(at);
        auto* r = n->AddComponent<SpriteRenderer>();
        r->SetSprite(Solid(w, h, c));
        r->SetSortingLayerName(layer);
        return r;
    }
    Image* Box(const char* name, float x, float y, float w, float h, Color c) {
        Image* img = Rect(name, x, y, w, h)->AddComponent<Image>();
        img->SetColor(c);
        return img;
    }
    Color32 At(int x, int y) { return *Render::Get()->ReadPixel(x, y); }
    Camera* main = nullptr;
    Camera* view = nullptr;
};

TEST_F(WorldViewTest, AViewCameraDrawsItsLayerClippedToTheViewInTheUisOrder) {
    Add("house", 100, 100, kBlue, {0, 0, 0}, "Default");
    Add("room", 300, 300, kRed, {0, -60, 0}, "Preview");   // wider than the view: clipped
    Add("stray", 40, 40, kRed, {2, 0, 0}, "Preview");      // where the main camera looks
    Box("Frame", 50, 50, 300, 300, Color{0, 1, 0, 1});          // under the view
    Rect("View", 100, 100, 200, 200)->AddComponent<WorldView>()->SetCamera(view);
    Box("Button", 150, 150, 20, 20, Color::White());        // over it
    EXPECT_EQ(Camera::main(), main);

    Render::Frame();
    EXPECT_EQ(view->viewport(), (engine::Rect{100, 100, 200, 200}));
    EXPECT_EQ(At(200, 200), kRed);    // the view's centre: the room
    EXPECT_EQ(At(101, 298), kRed);    // its corners are the room's too
    EXPECT_EQ(At(155, 155), kWhite);  // the button over the view
    EXPECT_EQ(At(99, 200), kGreen);   // just outside: the frame, the room clipped away
    EXPECT_EQ(At(200, 300), kGreen);
    EXPECT_EQ(At(60, 60), kGreen);
    EXPECT_EQ(At(360, 640), kBlue);   // the main camera's world pass draws the house
    EXPECT_EQ(At(560, 640), kBlack);  // but not the view camera's layer

    // Switched off, the view camera draws nothing and gives its layer back to the world pass.
    view->SetEnabled(false);
    Render::Frame();
    EXPECT_EQ(At(200, 200), kGreen);
    EXPECT_EQ(At(560, 640), kRed);
}

TEST_F(WorldViewTest, TheViewportSetsTheMappingAndAnEmptyRectShowsNothing) {
    view->SetViewport({100, 100, 200, 400});  // 200 pixels per unit now, centred at (200, 300)
    Vec2 s = view->WorldToScreenPoint({1, -60.5f, 0});
    EXPECT_NEAR(s.x, 400, 1e-3f);
    EXPECT_NEAR(s.y, 400, 1e-3f);
    Vec3 w = view->ScreenToWorldPoint({200, 300});
    EXPECT_NEAR(w.x, 0, 1e-4f);
    EXPECT_NEAR(w.y, -60, 1e-4f);

    Add("room", 300, 300, kRed, {0, -60, 0}, "Preview");
    Rect("View", 100, 100, 0, 200)->AddComponent<WorldView>()->SetCamera(view);
    Render::Frame();
    EXPECT_EQ(At(100, 200), kBlack);
    EXPECT_EQ(view->viewport(), (engine::Rect{100, 100, 200, 400}));  // kept
}

}  // namespace
