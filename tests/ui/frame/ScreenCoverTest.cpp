// A window over the whole screen rests what lies under it: the world of the main camera, the lower
// layers and the windows below it in its own layer are neither updated nor drawn while it shows.
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/UiFrameFixture.h"
#include "ui/frame/ScreenCover.h"

namespace uiframe {
namespace {

using VT = ViewType;

class Walker : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class ScreenCoverTest : public UiFrameTest {
protected:
    void SetUp() override {
        UiFrameTest::SetUp();
        world = engine::Node::Create("World");
        engine::Node* cam = engine::Node::Create("Camera", world);
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        house = engine::Node::Create("Walker", world)->AddComponent<Walker>();
        auto* sprite = engine::Node::Create("Sprite", world)->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(engine::Sprite::Placeholder("Assets/AddressableAsset/Test/Room.png"));
        AddProbe(VT::MainView, {.layer = ViewLayer::Content});
        AddProbe(VT::TaskView);
        AddProbe(VT::MiniGameView, {.covers = true});
        AddProbe(VT::SettingView, {.ani = true, .covers = true});
        Open(VT::MainView);
        Open(VT::TaskView);
        page = Probe(VT::MainView)->node()->AddComponent<Walker>();
        driver->Step(2);
    }
    static int Draws() {
        engine::Render::Frame();
        return engine::Render::Get()->stats().drawCalls;
    }
    // Whether `w` and the page under it moved on during a few frames.
    bool Updated(Walker* w) {
        int before = w->updates;
        driver->Step(3);
        return w->updates > before;
    }

    engine::Node* world = nullptr;
    Walker* house = nullptr;
    Walker* page = nullptr;
};

TEST_F(ScreenCoverTest, EverythingUnderIsRestedUntilTheWindowCloses) {
    int open = Draws();  // the world's sprite, the page, the popup
    Open(VT::MiniGameView);
    driver->Step();
    EXPECT_EQ(ScreenCover::Cover(), Probe(VT::MiniGameView));
    EXPECT_FALSE(Updated(house));
    EXPECT_FALSE(Updated(page));
    EXPECT_TRUE(world->covered());
    EXPECT_TRUE(Probe(VT::TaskView)->node()->coveredInHierarchy());  // below it in its own layer
    EXPECT_FALSE(Probe(VT::MiniGameView)->node()->coveredInHierarchy());
    EXPECT_EQ(Draws(), open - 3 + 1);  // only the window itself
    EXPECT_TRUE(house->isActiveAndEnabled());  // rested, not switched off

    ViewManager::CloseView(VT::MiniGameView);
    driver->Step();
    EXPECT_EQ(ScreenCover::Cover(), nullptr);
    EXPECT_TRUE(Updated(house));
    EXPECT_TRUE(Updated(page));
    EXPECT_EQ(Draws(), open);
}

TEST_F(ScreenCoverTest, AWindowCoversOnlyOnceItHasGrownInAndNoLongerOnceItCloses) {
    Open(VT::SettingView);
    EXPECT_TRUE(Probe(VT::SettingView)->IsAnimating());
    EXPECT_TRUE(Updated(house));  // the house shows around the growing window
    driver->Advance(0.5);
    EXPECT_FALSE(Updated(house));
    ViewManager::CloseView(VT::SettingView);
    driver->Step();
    EXPECT_FALSE(world->covered());  // shows again as the window shrinks away
    EXPECT_TRUE(Updated(house));
}

TEST_F(ScreenCoverTest, APopupOverTheCoverIsDrawnAndTheCoverHoldsUnderIt) {
    Open(VT::MiniGameView);
    driver->Step();
    int covered = Draws();
    Open(VT::TaskView);  // opened again: now above the game
    driver->Step();
    EXPECT_EQ(Draws(), covered + 1);
    EXPECT_FALSE(Updated(house));
    EXPECT_FALSE(Probe(VT::TaskView)->node()->coveredInHierarchy());
}

}  // namespace
}  // namespace uiframe
