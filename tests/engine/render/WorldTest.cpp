// World space: the camera's screen/world mapping and sprite renderers drawn by the frame, in
// sorting order, checked on golden pixels of the offscreen renderer.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/RenderScene.h"

using namespace engine;

namespace {

const Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBack{0, 0, 0, 255};

std::shared_ptr<const Sprite> Solid(int w, int h, Color32 c, Vec2 pivot = {0.5f, 0.5f}) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    auto s = std::make_shared<Sprite>(*Sprite::FromTexture(Texture::FromPixels(w, h, std::move(px))));
    s->pivot = pivot;
    return s;
}

class WorldTest : public hmtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Render::Init({RenderBackend::Offscreen}));
        FrameHooks::Add(FramePhase::Render, [] { Render::Frame(); });
        camera = hmtest::AddMainCamera();
    }
    void TearDown() override {
        Render::Reset();
        SpriteAssets::Reset();
        EngineTest::TearDown();
    }
    SpriteRenderer* Add(const char* name, std::shared_ptr<const Sprite> sprite, Vec3 at, int order = 0) {
        Node* n = Node::Create(name);
        n->transform()->SetPosition(at);
        auto* r = n->AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->SetSortingOrder(order);
        return r;
    }
    Color32 At(int x, int y) { return Render::Get()->ReadPixel(x, y).value_or(Color32{1, 2, 3, 4}); }
    Camera* camera = nullptr;
};

TEST_F(WorldTest, CameraMapsScreenAndWorld) {
    struct Case {
        Vec3 cameraAt;
        float size;
        Vec2 screen;
        Vec3 world;
    };
    const Case cases[] = {
        {{0, 0, -10}, 6.4f, {360, 640}, {0, 0, 0}},
        {{0, 0, -10}, 6.4f, {460, 540}, {1, 1, 0}},  // screen y down, world y up
        {{3, -2, -10}, 6.4f, {360, 740}, {3, -3, 0}},
        {{0, 0, -10}, 3.2f, {0, 0}, {-1.8f, 3.2f, 0}},  // 200 pixels per unit
    };
    for (const Case& c : cases) {
        camera->transform()->SetPosition(c.cameraAt);
        camera->SetOrthographicSize(c.size);
        Vec3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        Vec2 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    }
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(WorldTest, FrameDrawsSpritesInSortingOrder) {
    SortingLayers::Set({"Back", "Default", "Front"});
    Add("red", Solid(100, 100, kRed), {0, 0, 0}, 5);
    Add("blue", Solid(100, 100, kBlue), {0.5f, 0, 0}, 1);
    // Higher order wins where they overlap, though blue was added later.
    Loop::RunFrame(1.0 / 60);
    EXPECT_EQ(At(340, 640), kRed);
    EXPECT_EQ(At(400, 640), kRed);
    EXPECT_EQ(At(440, 640), kBlue);
    EXPECT_EQ(At(100, 100), kBack);

    // A later sorting layer draws over any order; a disabled node draws nothing.
    auto* front = Add("front", Solid(20, 20, kBlue), {0, 0, 0}, -100);
    front->SetSortingLayerName("Front");
    Scene::Find("red")->SetActive(false);
    Loop::RunFrame(1.0 / 60);
    EXPECT_EQ(At(360, 640), kBlue);
    EXPECT_EQ(At(330, 640), kBack);
    auto order = SpriteRenderer::DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), front);
}

TEST_F(WorldTest, PivotScaleFlipAndPlaceholder) {
    // Pivot at the top-left corner: the sprite hangs right and down from its position.
    auto* r = Add("corner", Solid(50, 30, kRed, {0, 0}), {0, 0, 0});
    TextureDraw d = r->Placement(*camera);
    EXPECT_EQ(d.dst, (Rect{360, 640, 50, 30}));
    // A negative x scale mirrors around the pivot, and scale doubles the size.
    r->transform()->SetLocalScale({-2, 2, 1});
    d = r->Placement(*camera);
    EXPECT_TRUE(d.flipX);
    EXPECT_EQ(d.dst, (Rect{260, 640, 100, 60}));
    r->transform()->SetLocalRotation(90);
    EXPECT_EQ(r->Placement(*camera).rotation, -90);

    // A missing image draws as its placeholder colour, loaded through the frame.
    const std::string address = "Assets/AddressableAsset/World/nothing.png";
    Add("missing", nullptr, {-2, 2, 0});
    SpriteAssets::Load(address,
                       [](auto s) { Scene::Find("missing")->GetComponent<SpriteRenderer>()->SetSprite(s); });
    Loop::RunFrame(1.0 / 60);
    Loop::RunFrame(1.0 / 60);
    EXPECT_EQ(At(160, 440), PlaceholderColor(address).ToBytes());  // world (-2, 2)
}

}  // namespace
