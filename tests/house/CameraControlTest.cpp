// The house camera: bounds by zoom, the zoom limits, the drag threshold and the work cool-down,
// look-at, and the screen fit.
#include "HouseSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Camera.h"
#include "house/AdaptationCamera2D.h"
#include "house/CameraControl.h"

namespace house_test {
namespace {

// Tests the control on a bare camera node without building the house, so no other scene object
// moves the camera or takes the touches.
class CameraTest : public HouseSceneTest {
protected:
    void SetUp() override {
        HouseSceneTest::SetUp();
        engine::Node* n = engine::Node::Create("Cam");
        n->transform()->SetLocalPosition({0, 0, -10});
        cam = n->AddComponent<engine::Camera>();
        ctl = n->AddComponent<CameraControl>();  // the defaults: 7, 7, 20, -10, 10, 5, -5
        engine::Canvas::Create("UI");  // the event system runs with a canvas, as the house's labels
    }
    engine::Vec3 Pos() const { return ctl->transform()->position(); }
    engine::Camera* cam = nullptr;
    CameraControl* ctl = nullptr;
};

TEST_F(CameraTest, BoundsWidenAsThePlayerZoomsIn) {
    struct Case {
        float zoom, x, y;
    };
    // The bounds shrink by 7 / size, where 7 is the closest zoom. At size 14 the x bound is 10 * 7
    // / 14 = 5 and the y bound 5 * 7 / 14 = 2.5; at 20 they are 3.5 and 1.75. A smaller size means
    // a closer view, so there is more room to move.
    for (Case c : {Case{7, 10, 5}, Case{14, 5, 2.5f}, Case{20, 3.5f, 1.75f}}) {
        ctl->SetOrthographicSize(c.zoom);
        CameraBounds b = ctl->bounds();
        EXPECT_FLOAT_EQ(b.xMin, -c.x) << c.zoom;
        EXPECT_FLOAT_EQ(b.xMax, c.x) << c.zoom;
        EXPECT_FLOAT_EQ(b.yMin, -c.y) << c.zoom;
        EXPECT_FLOAT_EQ(b.yMax, c.y) << c.zoom;
        // Puts the camera far outside on both axes, so the next call must pull x down to the upper
        // bound and y up to the lower one while z keeps its -10.
        ctl->transform()->SetPosition({100, -100, -10});
        ctl->SetOrthographicSize(c.zoom);  // the bounds clamp the position at once
        EXPECT_FLOAT_EQ(Pos().x, c.x);
        EXPECT_FLOAT_EQ(Pos().y, -c.y);
        EXPECT_FLOAT_EQ(Pos().z, -10);
    }
}

TEST_F(CameraTest, ZoomStepsStopAtTheLimitsAndAnUnclampedSizeComesBack) {
    ctl->ZoomStep(1000);  // fingers spread far: the closest zoom
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 7);
    ctl->ZoomStep(-1000);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 20);
    ctl->SetOrthographicSize(25);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 25) << "set at once, unclamped";
    // A step of 0 changes nothing by itself but still runs the clamp, which brings the 25 set
    // above back to the limit of 20.
    ctl->ZoomStep(0);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 20);
    EXPECT_TRUE(ctl->IsWork()) << "any zoom step works the camera";
    // The value 5 lies under the minimum 8, which alone would give 8; the maximum 6 then has the
    // last word.
    EXPECT_FLOAT_EQ(CameraControl::Clamp(5, 8, 6), 6) << "max wins when min > max";
}

TEST_F(CameraTest, ADragWorksTheCameraUntilATenthAfterTheFingerLifts) {
    Advance(0.05f);
    engine::Vec2 p = {360, 640};
    engine::Input::InjectPointerDown(0, p);
    Advance(0.02f);
    engine::Input::InjectPointerMove(0, {p.x + 1, p.y});  // 1 px: about 0.011 units, under the threshold
    Advance(0.02f);
    EXPECT_FALSE(ctl->IsWork());
    // Forty pixels are about 0.44 units at the scale noted above, well over the threshold that the
    // first pixel stayed under.
    engine::Input::InjectPointerMove(0, {p.x + 40, p.y});
    Advance(0.02f);
    EXPECT_TRUE(ctl->IsWork());
    EXPECT_LT(Pos().x, 0) << "the finger moved right: the camera went left";
    // Half a second is much longer than the cool-down, so this shows that the cool-down starts
    // when the finger lifts and not when it stops moving.
    Advance(0.5f);
    EXPECT_TRUE(ctl->IsWork()) << "a resting finger keeps the camera at work";
    engine::Input::InjectPointerUp(0, {p.x + 40, p.y});
    // The checks fall 0.05 and 0.15 seconds after the lift, on either side of the tenth of a
    // second.
    Advance(0.05f);
    EXPECT_TRUE(ctl->IsWork());
    Advance(0.1f);
    EXPECT_FALSE(ctl->IsWork());
    // The zoom step puts the camera to work again, and no frame runs before it is disabled, so the
    // cool-down cannot be what clears the flag.
    ctl->ZoomStep(1);
    ctl->SetEnabled(false);
    EXPECT_FALSE(ctl->IsWork()) << "switching the camera off clears it at once";
}

TEST_F(CameraTest, LookAtMovesWithinTheBoundsAndIgnoresTouchesMeanwhile) {
    // A null target is ignored: no look-at starts, so touches are not held back.
    ctl->LookAt(nullptr, 1);
    EXPECT_FALSE(ctl->lookAtRunning());
    engine::Node* target = engine::Node::Create("Target");
    target->transform()->SetLocalPosition({30, 2, 0});
    ctl->LookAt(target->transform(), 0.3f);
    EXPECT_TRUE(ctl->lookAtRunning());
    engine::Input::InjectPointerDown(0, {360, 640});
    // Both short waits fall inside the 0.3 seconds of the look-at, so the press and the 140 pixel
    // move arrive while it runs. That move would otherwise count as a drag.
    Advance(0.1f);
    engine::Input::InjectPointerMove(0, {500, 640});
    Advance(0.1f);
    EXPECT_FALSE(ctl->IsWork()) << "touches wait for the look-at";
    engine::Input::InjectPointerUp(0, {500, 640});
    Advance(0.3f);
    EXPECT_FALSE(ctl->lookAtRunning());
    EXPECT_NEAR(Pos().x, 10, 1e-3) << "x 30 is clamped to the bound";
    EXPECT_NEAR(Pos().y, 2, 1e-3);
    // The look-at also changes the depth: the camera starts at z -10 and ends at -1, one unit in
    // front of the target's plane at 0.
    EXPECT_NEAR(Pos().z, -1, 1e-3);
}

TEST(AdaptationCamera2DTest, TheFitKeepsTheDesignWidthOrHeightOnScreen) {
    AdaptationCamera2D fit;
    // 1080 by 2400 is narrower than 720 by 1280, so the half width of 3.6 is kept and the size
    // grows to 3.6 * 2400 / 1080 = 8. 1536 by 2048 is wider, so the half height stays at 6.4.
    EXPECT_FLOAT_EQ(fit.Fit(1080, 2400), 8);
    EXPECT_FLOAT_EQ(fit.Fit(1536, 2048), 6.4f);
    EXPECT_FLOAT_EQ(fit.Fit(720, 1280), 6.4f);
    EXPECT_FLOAT_EQ(fit.Fit(2400, 1080), 3.6f) << "landscape, wider than the design's ratio";
}

}  // namespace
}  // namespace house_test
