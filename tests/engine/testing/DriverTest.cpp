/*
 * Checks the test driver by using it as a game session: build nodes, run frames, then look at what
 * came out. One test renders and reads pixels back; the others ask for no render backend and
 * observe through small components defined here or through the engine's own widgets. Input goes in
 * through the driver or the Input injectors, and reaches a component when a frame runs. A Driver
 * is constructed before any node, and state carries over from one step of a test to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/testing/ColorRect.h"
#include "engine/testing/Demos.h"
#include "engine/testing/Driver.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

using engine::Driver;
using engine::Node;

namespace {

TEST(Driver, ScreenshotOfTheTestSceneHasItsColoursAtKnownPixels) {
    Driver d;
    ASSERT_TRUE(d.ok());
    ASSERT_TRUE(engine::Demos::Build("scene"));
    d.Step(2);
    using T = engine::TestScene;
    // The points pin the square's edge from both sides: one pixel inside its corner is red, while
    // two pixels left of it matches the background seen at 5,5. A shifted or scaled picture fails
    // even when its colours are right.
    struct Probe {
        int x, y;
        engine::Color32 expect;
    } probes[] = {
        {T::kSquareX + T::kSquareSize / 2, T::kSquareY + T::kSquareSize / 2, {230, 40, 40, 255}},
        {T::kSquareX + 1, T::kSquareY + 1, {230, 40, 40, 255}},
        {T::kSquareX - 2, T::kSquareY + 10, {20, 30, 90, 255}},
        {T::kBarX + 10, T::kBarY + 10, {40, 200, 80, 255}},
        {5, 5, {20, 30, 90, 255}},
    };
    for (auto& p : probes) {
        auto px = d.Pixel(p.x, p.y);
        // Pixel may return nothing, so the test stops here rather than dereference an empty
        // result.
        ASSERT_TRUE(px);
        EXPECT_EQ(*px, p.expect) << p.x << "," << p.y;
    }
    hmtest::TempDir tmp("driver-shot");
    auto file = tmp / "driver_scene.png";
    EXPECT_TRUE(d.Screenshot(file.string()));
    // A size check only rules out an empty or truncated file; the picture's content was judged by
    // the probes above.
    EXPECT_GT(std::filesystem::file_size(file), 100u);
}

// Gives a node text that the driver can read without a real text widget. The optional is filled
// even when the string is empty.
class Label : public engine::Component {
public:
    std::string text;
    std::optional<std::string> TextContent() const override { return text; }
};

// Fades everything below its node: at alpha 0 a child counts as hidden, and disabling the
// component takes its alpha out of the reckoning.
class Group : public engine::Component {
public:
    float alpha = 1;
    float GroupAlpha() const override { return alpha; }
};

// Takes the pending pointer events in each frame's Update and keeps them, since they would be gone
// after that frame. The list grows across frames until the test clears it.
class PointerProbe : public engine::Component {
public:
    std::vector<engine::PointerEvent> seen;

protected:
    void Update() override {
        for (auto& e : engine::Input::TakePointerEvents()) seen.push_back(e);
    }
};

TEST(Driver, FindsReadsAndJudgesWhatIsShown) {
    Driver d(engine::RenderBackend::None);
    Node* root = Node::CreateUI("Canvas");
    Node* panel = Node::CreateUI("Panel", root);
    Node* title = Node::CreateUI("Title", panel);
    title->AddComponent<Label>()->text = "你好 world";
    Node* faded = Node::CreateUI("Faded", root);
    auto* g = faded->AddComponent<Group>();
    Node::CreateUI("Inner", faded);
    auto* rect = Node::CreateUI("Rect", root)->AddComponent<engine::ColorRect>();

    // A plain path starts at a root node, while # finds a name at any depth and may be followed by
    // a path below it.
    EXPECT_EQ(Driver::Find("Canvas/Panel/Title"), title);
    EXPECT_EQ(Driver::Find("#Title"), title);
    EXPECT_EQ(Driver::Find("#Panel/Title"), title);
    EXPECT_EQ(Driver::Find("#Nope"), nullptr);
    EXPECT_EQ(Driver::Text("#Panel"), "你好 world") << "the first text below";

    // The cases run in order on the same nodes and their changes add up, so reordering them alters
    // the results. The group's alpha, for one, is still 0 when disabling the group makes Inner
    // shown again.
    struct Case {
        std::function<void()> change;
        const char* target;
        bool shown;
    } cases[] = {
        {[] {}, "#Title", true},
        {[&] {
             // A zero scale on one axis leaves no area, and it hides Title through its parent.
             panel->transform()->SetLocalScale({0, 1, 1});
         },
         "#Title", false},
        {[&] {
             panel->transform()->SetLocalScale({1, 1, 1});
         },
         "#Title", true},
        {[&] { panel->SetActive(false); }, "#Title", false},
        {[&] { g->alpha = 0; }, "#Inner", false},
        {[&] { g->SetEnabled(false); }, "#Inner", true},
        {[&] { rect->color.a = 0; }, "#Rect", false},
        {[] {}, "#Missing", false},
    };
    for (auto& c : cases) {
        c.change();
        EXPECT_EQ(Driver::Shown(c.target), c.shown) << c.target;
    }
    // Panel is still inactive from the table above. Title keeps its own active flag yet is listed
    // as hidden because of its parent, and each level indents by two spaces.
    std::string tree = Driver::Tree("Canvas");
    EXPECT_NE(tree.find("  Panel inactive hidden\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("    Title active hidden text=\"你好 world\""), std::string::npos) << tree;
}

TEST(Driver, InputGoesThroughTheRealPathAndTimeIsFixedStep) {
    Driver d(engine::RenderBackend::None);
    Node* btn = Node::CreateUI("Btn");
    auto* rt = btn->rectTransform();
    // With anchors and pivot at 0,0 the anchored position is the button's bottom left corner.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({100, 100});
    // UI y grows upwards and screen y downwards on a 1280 high screen: the bottom edge at 980 is
    // screen y 300, and the 100 high button reaches up to 200. Its centre is therefore 150, 250.
    rt->SetAnchoredPosition({100, 1280 - 300});  // screen x 100..200, y 200..300
    auto* probe = Node::Create("probe")->AddComponent<PointerProbe>();
    d.Step();

    ASSERT_TRUE(d.Tap("Btn"));
    // Tap runs the frames it needs, so both events have arrived by the time it returns.
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0].type, engine::PointerEventType::Down);
    EXPECT_FLOAT_EQ(probe->seen[0].position.x, 150);
    EXPECT_FLOAT_EQ(probe->seen[0].position.y, 250);
    EXPECT_EQ(probe->seen[1].type, engine::PointerEventType::Up);
    probe->seen.clear();
    ASSERT_TRUE(d.Drag("Btn", 40, -80, 4));
    // One down, four moves and one up. The offset counts from the centre: 150 + 40 = 190 and 250 -
    // 80 = 170.
    ASSERT_EQ(probe->seen.size(), 6u);
    EXPECT_FLOAT_EQ(probe->seen.back().position.x, 190);
    EXPECT_FLOAT_EQ(probe->seen.back().position.y, 170);
    EXPECT_FALSE(d.Tap("#Nope"));
    EXPECT_TRUE(d.log().Contains("#Nope not found"));
    // A node whose centre is off the screen cannot be pressed: the tap fails instead of pressing
    // a point the game never sees.
    probe->seen.clear();
    // The centre moves to x = -300 + 50 = -250. The drag below would end on the screen at 150, but
    // its start decides.
    rt->SetAnchoredPosition({-300, 1280 - 300});
    d.Step();
    EXPECT_FALSE(d.Tap("Btn"));
    EXPECT_FALSE(d.Drag("Btn", 400, 0));
    EXPECT_TRUE(probe->seen.empty());
    EXPECT_TRUE(d.log().Contains("Btn is off the screen"));
    rt->SetAnchoredPosition({100, 1280 - 300});

    d.Focus(false);
    EXPECT_FALSE(engine::Application::isFocused());
    d.Focus(true);
    EXPECT_TRUE(engine::Application::isFocused());

    int64_t before = engine::Time::frameCount();
    d.Advance(1.0);
    // One second is 60 frames, so a step lasts 1/60 s.
    EXPECT_EQ(engine::Time::frameCount() - before, 60);
    // At scale 0 frames still run but game time stands still. The device clock is separate from
    // both: no Advance of the driver has moved it, only its own Advance does.
    d.SetTimeScale(0);
    double t = engine::Time::time();
    d.Advance(2.0);
    EXPECT_EQ(engine::Time::time(), t);
    EXPECT_EQ(engine::DeviceClock::Current().NowUtcSeconds(), Driver::kDefaultUtc);
    d.clock().Advance(30);
    EXPECT_EQ(engine::DeviceClock::Current().NowUtcSeconds(), Driver::kDefaultUtc + 30);
}

// Input nobody reads in its frame is gone at its end: a tap made before a window's canvas exists
// does not click it later, a back key pressed before an input field is focused does not close the
// edit, nor does an old Backspace eat the first character.
TEST(Driver, UnreadKeysAndTapsDoNotReachLaterWidgets) {
    Driver d(engine::RenderBackend::None);
    engine::Input::InjectPointerDown(0, {360, 640});
    engine::Input::InjectPointerUp(0, {360, 640});
    d.Key("Escape");
    d.Key("Backspace");
    // These frames have no widget to read the input, so it must expire here. Creating the canvas
    // before them would defeat the test.
    d.Step(2);

    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    Node* bn = Node::CreateUI("Button", canvas->node());
    bn->rectTransform()->SetSizeDelta({720, 400});  // under the early tap
    bn->AddComponent<engine::Image>();
    int clicks = 0;
    bn->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    Node* fn = Node::CreateUI("Field", canvas->node());
    fn->rectTransform()->SetSizeDelta({400, 80});
    // Keeps the field clear of the button: its top is at -360 and the button's bottom at -200, so
    // the tap on the field cannot count as a click.
    fn->rectTransform()->SetAnchoredPosition({0, -400});
    fn->AddComponent<engine::Image>();
    auto* field = fn->AddComponent<engine::InputField>();
    field->SetTextComponent(Node::CreateUI("Label", fn)->AddComponent<engine::Text>());
    d.Step(2);
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(d.Tap("#Field"));
    // A leftover Escape would have ended the edit by now.
    EXPECT_TRUE(field->isFocused());
    d.Type("ab");
    d.Key("Backspace");
    d.Type("c");
    EXPECT_EQ(field->text(), "ac");
}

}  // namespace
