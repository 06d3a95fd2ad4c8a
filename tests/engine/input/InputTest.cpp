#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Render.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override {
        Input::Reset();
        Render::Reset();
    }
    // An offscreen output of this size stands in for the window.
    void Window(int w, int h) { ASSERT_TRUE(Render::Init({RenderBackend::Offscreen, w, h})); }

    static RawEvent Mouse(RawEventType t, float x, float y, bool synthetic = false) {
        RawEvent e;
        e.type = t;
        e.x = x, e.y = y;
        e.synthetic = synthetic;
        return e;
    }
    static RawEvent Finger(RawEventType t, int64_t finger, float fx, float fy, bool synthetic = false) {
        RawEvent e;
        e.type = t;
        e.finger = finger;
        e.x = fx, e.y = fy;
        e.synthetic = synthetic;
        return e;
    }
};

TEST_F(InputTest, OnePathMouseAndItsSyntheticTouchCountOnce) {
    Window(720, 1280);
    // A mouse press with the touch copy the OS makes of it.
    Input::Feed(Mouse(RawEventType::MouseDown, 100, 200));
    Input::Feed(Finger(RawEventType::FingerDown, 7, 100 / 720.0f, 200 / 1280.0f, true));
    Input::Feed(Finger(RawEventType::FingerUp, 7, 100 / 720.0f, 200 / 1280.0f, true));
    Input::Feed(Mouse(RawEventType::MouseUp, 100, 200));
    auto events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PointerEventType::Down);
    EXPECT_EQ(events[0].pointerId, kMouseLeft);
    EXPECT_EQ(events[0].position, (Vec2{100, 200}));
    EXPECT_EQ(events[1].type, PointerEventType::Up);

    // A touch with the mouse copy of it: the touch counts, as pointer 0.
    Input::Feed(Finger(RawEventType::FingerDown, 7, 0.5f, 0.5f));
    Input::Feed(Mouse(RawEventType::MouseDown, 360, 640, true));
    events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_FALSE(events[0].mouse);
    EXPECT_EQ(events[0].position, (Vec2{360, 640}));
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, PressInTheBarIsIgnoredWithItsGesture) {
    Window(1440, 1280);  // wider than the design: bars 360 wide left and right
    Input::Feed(Mouse(RawEventType::MouseDown, 100, 640));
    Input::Feed(Mouse(RawEventType::MouseMove, 720, 640));  // drag into the design area
    Input::Feed(Mouse(RawEventType::MouseUp, 720, 640));
    auto events = Input::TakePointerEvents();
    // Only the move remains, as a hover (no press, no release).
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, PointerEventType::Move);
    EXPECT_FALSE(events[0].pressed);
    EXPECT_EQ(events[0].position, (Vec2{360, 640}));

    // A press inside that is dragged into the bar keeps going until its release.
    Input::Feed(Mouse(RawEventType::MouseDown, 720, 640));
    Input::Feed(Mouse(RawEventType::MouseMove, 200, 640));
    Input::Feed(Mouse(RawEventType::MouseUp, 200, 640));
    events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].delta, (Vec2{-520, 0}));
    EXPECT_EQ(events[2].type, PointerEventType::Up);

    // Fingers and injected pointers take the same path.
    Input::Feed(Finger(RawEventType::FingerDown, 1, 0.1f, 0.5f));
    Input::InjectPointerDown(0, {-5, 100});
    Input::InjectPointerUp(0, {-5, 100});
    EXPECT_TRUE(Input::TakePointerEvents().empty());
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, WheelPositionIsConvertedToDesign) {
    Window(720, 2560);  // taller: bars 640 high above and below
    RawEvent wheel = Mouse(RawEventType::MouseWheel, 360, 1280);
    wheel.dy = 1;
    Input::Feed(wheel);
    wheel.y = 100;  // over the top bar
    Input::Feed(wheel);
    auto events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, PointerEventType::Scroll);
    EXPECT_EQ(events[0].position, (Vec2{360, 640}));
    EXPECT_EQ(events[0].scroll, (Vec2{0, 1}));

    // With Ctrl held the wheel pinches at the mouse instead of scrolling.
    wheel.ctrl = true;
    wheel.dy = -2;
    Input::Feed(wheel);  // still over the bar: nothing
    wheel.y = 1280;
    Input::Feed(wheel);
    events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, PointerEventType::Pinch);
    EXPECT_EQ(events[0].position, (Vec2{360, 640}));
    EXPECT_NEAR(events[0].pinchScale, 1 / (1.1f * 1.1f), 1e-4f);  // two notches towards the user
    EXPECT_LT(events[0].pinchDelta, 0);
}

TEST_F(InputTest, TwoTouchesPinch) {
    Window(720, 1280);
    Input::Feed(Finger(RawEventType::FingerDown, 11, 0.4f, 0.5f));
    Input::Feed(Finger(RawEventType::FingerDown, 12, 0.6f, 0.5f));
    Input::Feed(Finger(RawEventType::FingerMove, 12, 0.8f, 0.5f));
    auto events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_EQ(events[2].type, PointerEventType::Move);
    const PointerEvent& pinch = events[3];
    EXPECT_EQ(pinch.type, PointerEventType::Pinch);
    EXPECT_NEAR(pinch.pinchScale, 2.0f, 1e-4f);  // 144 -> 288 design units apart
    EXPECT_NEAR(pinch.pinchDelta, 144.0f, 1e-3f);
    EXPECT_NEAR(pinch.position.x, 432.0f, 1e-3f);
    // Lifting the first finger frees id 0 for the next touch.
    Input::Feed(Finger(RawEventType::FingerUp, 11, 0.4f, 0.5f));
    Input::Feed(Finger(RawEventType::FingerDown, 13, 0.5f, 0.5f));
    events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].pointerId, 0);
}

TEST_F(InputTest, FocusPauseAndText) {
    std::vector<std::string> seen;
    Input::AddFocusListener([&](bool on) { seen.push_back(on ? "focus" : "blur"); });
    int pause = Input::AddPauseListener([&](bool on) { seen.push_back(on ? "pause" : "resume"); });
    for (auto t : {RawEventType::FocusLost, RawEventType::FocusLost, RawEventType::Minimized,
                   RawEventType::Restored, RawEventType::FocusGained}) {
        RawEvent e;
        e.type = t;
        Input::Feed(e);
    }
    Input::RemoveListener(pause);
    RawEvent min;
    min.type = RawEventType::Minimized;
    Input::Feed(min);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(Input::paused());

    Input::InjectText("ignored");  // no input field asked for text
    Input::StartTextInput();
    Input::InjectText("你好");
    Input::StopTextInput();
    EXPECT_EQ(Input::TakeTextInput(), (std::vector<std::string>{"你好"}));

    Input::InjectKey("Enter");
    auto keys = Input::TakeKeyEvents();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].key, Key::Return);
    EXPECT_TRUE(keys[0].down);
    EXPECT_FALSE(keys[1].down);
}

}  // namespace
