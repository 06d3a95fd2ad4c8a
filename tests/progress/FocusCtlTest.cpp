// The tutorial's focus and click catcher: following a house object through object and camera
// moves, handing a tap inside the target to the button under it, wrong taps, a target without a
// hit, two fingers, and the house camera switch.
#include <gtest/gtest.h>

#include "core/events/ListenerManager.h"
#include "core/skeleton/SpineHelper.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "house/CameraControl.h"
#include "progress/FocusCtl.h"
#include "progress/UIPassEvent.h"
#include "support/UiFrameFixture.h"

namespace {

using engine::Node;
using engine::Vec2;

// Sets a house camera, the focus and two window buttons side by side. Four counters tell where a
// tap ended up: at the target, at the other button, at the focus callback or as a wrong tap.
class FocusCtlTest : public uiframe::UiFrameTest {
protected:
    void SetUp() override {
        UiFrameTest::SetUp();
        engine::Assets::SetRoot(HM_ASSETS_DIR);
        Node* camNode = Node::Create("HouseCamera");
        camNode->AddComponent<engine::Camera>();
        // The control sits on the camera's own node, so moving house moves the view and its
        // enabled flag is what the focus switches.
        house = camNode->AddComponent<CameraControl>();
        focus = FocusCtl::BuildLayout(*Layer(ViewLayer::Guide));
        focus->BindTargetClickCB([this] { ++callbacks; });
        ListenerManager::Add(GEventType::GuideErrorClick, {{this, "err"}, [this](const EventArgs&) { ++errors; }});
        // The centres are 500 apart and the buttons 90 high, so a tap on one can never fall inside
        // the other.
        target = MakeButton("Target", {0, 200}, targetClicks);
        other = MakeButton("Other", {0, -300}, otherClicks);
        driver->Step();
    }
    Node* MakeButton(const char* name, Vec2 pos, int& clicks) {
        engine::Button* b = UILayout::MakeButton(name, Layer(ViewLayer::Window), pos, {200, 90}, UILayout::kConfirm);
        // The counter is captured by reference and has to outlive the button, which is why the
        // tests pass members of the fixture.
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b->node();
    }
    // In screen coordinates, the space that the injected pointers use. UiPoint below is in
    // interface coordinates and must not be passed to TapAt.
    static Vec2 CentreOf(const Node* n) { return n->rectTransform()->ScreenRect().center(); }
    // Press and release fall in separate frames, so the input system sees a full click and not two
    // events at once.
    void TapAt(Vec2 p) {
        engine::Input::InjectPointerDown(0, p);
        driver->Step();
        engine::Input::InjectPointerUp(0, p);
        driver->Step();
    }
    static Vec2 UiPoint(const Node& n) { return n.transform()->position().xy(); }
    // Takes a world position through the main camera to the screen and from there to the
    // interface, which is where the focus should sit.
    static Vec2 ScreenUiOf(const Node& world) {
        return engine::Screen::ScreenToUi(engine::Camera::main()->WorldToScreenPoint(world.transform()->position()));
    }

    CameraControl* house = nullptr;
    FocusCtl* focus = nullptr;
    Node* target = nullptr;
    Node* other = nullptr;
    int targetClicks = 0, otherClicks = 0, callbacks = 0, errors = 0;
};

TEST_F(FocusCtlTest, ATapInsideTheTargetReachesTheButtonThenTheCallback) {
    focus->SetTarget(target->transform(), true);
    driver->Step();
    // An interface target is used directly as the click area, and the focus node moves onto its
    // position.
    EXPECT_TRUE(focus->IsShown());
    EXPECT_TRUE(focus->Spine->node()->activeSelf());
    EXPECT_EQ(focus->TargetRTF(), target->rectTransform());
    EXPECT_NEAR(UiPoint(*focus->node()).x, UiPoint(*target).x, 0.01f);
    EXPECT_NEAR(UiPoint(*focus->node()).y, UiPoint(*target).y, 0.01f);

    // One tap has to count twice: once at the button under the catcher and once at the callback
    // that moves the tutorial on.
    TapAt(CentreOf(target));
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(errors, 0);

    TapAt(CentreOf(other));  // the catcher keeps the other button from the tap
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(focus->ZheZhaoSpine->node()->activeSelf());  // the wrong-tap flash
}

TEST_F(FocusCtlTest, ATapOnATargetWithoutAHitStillRunsTheCallback) {
    focus->SetTarget(target->transform(), true);
    driver->Step();
    // The centre is taken while the button is still active. Switched off, it can no longer be hit,
    // but the callback must run all the same or the tutorial would be stuck on this step.
    Vec2 at = CentreOf(target);
    target->SetActive(false);
    driver->Step();
    TapAt(at);
    EXPECT_EQ(targetClicks, 0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(errors, 0);
}

TEST_F(FocusCtlTest, TwoFingersDoNothing) {
    focus->SetTarget(target->transform(), true);
    driver->Step();
    // The first round puts both fingers on the target, the second moves one of them to the other
    // button.
    for (Vec2 second : {CentreOf(target), CentreOf(other)}) {
        engine::Input::InjectPointerDown(0, CentreOf(target));
        engine::Input::InjectPointerDown(1, second);
        driver->Step();
        // This release comes while two fingers are down and is ignored, although it lies on the
        // target.
        engine::Input::InjectPointerUp(0, CentreOf(target));
        driver->Step();
        // In the first round this is a click on the target. In the second it lies outside and
        // counts as a wrong tap, so the totals below are one click, one callback and one error.
        engine::Input::InjectPointerUp(1, second);  // the last finger alone: a one-finger click
        driver->Step();
    }
    EXPECT_EQ(otherClicks, 0);
    // Only the second finger's release, with one finger down, counted.
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(errors, 1);
}

TEST_F(FocusCtlTest, AHouseObjectIsFollowedThroughItsMovesAndTheCameraMoves) {
    // A bare world node has no interface rectangle, so the focus puts ClickTempRect over it and
    // uses that as the click area.
    Node* piggy = Node::Create("PiggyBank");
    piggy->transform()->SetPosition({1.5f, -2, 0});
    focus->SetTarget(piggy->transform(), true);
    driver->Step();
    ASSERT_TRUE(focus->ClickTempRect->activeSelf());
    EXPECT_EQ(focus->TargetRTF(), focus->ClickTempRect->rectTransform());
    // The wanted point is worked out again on each call, so it includes the latest place of both
    // the object and the camera.
    auto expectOnTarget = [&] {
        Vec2 want = ScreenUiOf(*piggy);
        EXPECT_NEAR(UiPoint(*focus->node()).x, want.x, 0.01f);
        EXPECT_NEAR(UiPoint(*focus->node()).y, want.y, 0.01f);
        EXPECT_NEAR(UiPoint(*focus->ClickTempRect).x, want.x, 0.01f);
    };
    expectOnTarget();

    piggy->transform()->SetPosition({-1, 1, 0});  // the object walks
    driver->Step();
    expectOnTarget();
    // The object stands still here and its screen position changes all the same. A focus that
    // watched the object alone would stay behind.
    house->transform()->SetPosition({1, 1.5f, -10});  // the camera pans
    driver->Step();
    expectOnTarget();

    // A tap where the object shows runs the callback (no interface element is the click area).
    TapAt(engine::Camera::main()->WorldToScreenPoint(piggy->transform()->position()));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(errors, 0);
}

TEST_F(FocusCtlTest, TheHouseCameraIsOffWhileATargetIsSetAndOnWhenTheFocusHides) {
    ASSERT_TRUE(house->enabled());
    // A null target must leave the camera on, since no focus is shown that could later turn it
    // back on.
    focus->SetTarget(nullptr, true);  // no target: nothing
    EXPECT_TRUE(house->enabled());
    EXPECT_FALSE(focus->IsShown());

    focus->SetTarget(target->transform(), true);
    // The camera goes off as soon as the target is set, without waiting for a frame, so a drag
    // cannot pull the house away under the focus.
    EXPECT_FALSE(house->enabled());
    focus->Hide();
    EXPECT_TRUE(house->enabled());
    EXPECT_FALSE(focus->IsShown());
    // Hiding also switches the catcher off and clears both targets. A catcher left on would go on
    // swallowing taps, and a kept target could point at a node destroyed since.
    EXPECT_FALSE(focus->PassEventCtl->node()->activeSelf());
    EXPECT_EQ(focus->TargetRTF(), nullptr);
    EXPECT_EQ(focus->PassEventCtl->target(), nullptr);
}

TEST_F(FocusCtlTest, TheSpotlightShowsWithoutTheCatcher) {
    focus->SetZheZhaoTarget(target->transform(), true);
    // The spotlight is the same effect that flashes on a wrong tap. Here it stays on by itself,
    // with the focus animation and the catcher both off.
    driver->Step();
    EXPECT_TRUE(focus->IsShown());
    EXPECT_FALSE(focus->Spine->node()->activeSelf());
    EXPECT_TRUE(focus->ZheZhaoSpine->node()->activeSelf());
    EXPECT_FALSE(focus->PassEventCtl->node()->activeSelf());
    TapAt(CentreOf(target));
    EXPECT_EQ(targetClicks, 1);  // the spotlight passes nothing: the button takes the tap itself
    // The focus callback belongs to the catcher, so a tap under the spotlight does not run it.
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
