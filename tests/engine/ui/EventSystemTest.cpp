// Hit-testing and pointer events through the real input path.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using namespace engine;

namespace {

// Records the pointer events that reach its node, in order, so a test can compare the whole
// sequence with one list.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IDropHandler,
              public IScrollHandler {
public:
    std::vector<std::string> log;
    Vec2 pixels, units;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    // Drags are summed rather than logged, so the log doesn't depend on how many moves a drag is
    // split into, and the totals can be compared with the whole distance.
    void OnDrag(PointerEventData& e) override {
        pixels += e.delta;
        units += e.canvasDelta;
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
    void OnDrop(PointerEventData&) override { log.push_back("drop"); }
    void OnScroll(PointerEventData&) override { log.push_back("scroll"); }
};

}  // namespace

class EventSystemTest : public uitest::UiTest {
protected:
    // Builds a 200 by 100 button with its top left corner at x, y. The listener keeps the clicks
    // pointer, so the counter must live as long as the button can be clicked.
    Button* MakeButton(const std::string& name, float x, float y, int* clicks) {
        Node* n = Rect(name, x, y, 200, 100);
        n->AddComponent<Image>();
        Button* b = n->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(EventSystemTest, CoveringImageBlocksAndANonBlockingGroupLetsTheTapThrough) {
    int clicks = 0;
    MakeButton("Button", 100, 100, &clicks);
    // Made after the button, so it lies on top of it and takes the tap.
    Node* cover = Rect("Cover", 0, 0, 720, 1280);
    cover->AddComponent<Image>();
    Tap(150, 150);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::RaycastTop({150, 150}), cover);

    CanvasGroup* group = cover->AddComponent<CanvasGroup>();
    // The group switches off blocking for its whole subtree, so the same tap now falls through to
    // the button.
    group->SetBlocksRaycasts(false);
    Tap(150, 150);
    EXPECT_EQ(clicks, 1);
    // A child group that ignores its parents blocks again.
    Node* inner = Rect("Inner", 0, 0, 720, 1280, cover);
    inner->AddComponent<Image>();
    // The new group blocks by itself, but the parent's setting still wins, so the tap goes through
    // once more until the parents are ignored.
    CanvasGroup* own = inner->AddComponent<CanvasGroup>();
    Tap(150, 150);
    EXPECT_EQ(clicks, 2);
    own->SetIgnoreParentGroups(true);
    Tap(150, 150);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, HiddenZeroScaleRaycastOffAndClippedNodesCatchNothing) {
    int clicks = 0;
    MakeButton("Button", 100, 100, &clicks);
    // This strip covers y from 400 to 500, well away from the tap at y 150, so a cover moved into
    // it is clipped at that point.
    Node* viewport = Rect("Viewport", 0, 400, 720, 100);
    viewport->AddComponent<Mask>();
    struct Case {
        const char* name;
        std::function<void(Node*)> setup;
    };
    // Each row disables a full-screen cover in a different way; left as made, it would swallow the
    // tap as in the test above.
    const Case cases[] = {
        {"inactive", [](Node* n) { n->SetActive(false); }},
        {"zero scale",
         [](Node* n) {
             n->transform()->SetLocalScale({0, 1, 1});
         }},
        {"raycast off", [](Node* n) { n->GetComponent<Image>()->SetRaycastTarget(false); }},
        {"clipped out", [viewport](Node* n) { n->SetParent(viewport, true); }},
    };
    for (const Case& c : cases) {
        Node* cover = Rect("Cover", 0, 0, 720, 1280);
        cover->AddComponent<Image>();
        c.setup(cover);
        // The counter runs on over the rows, so a row checks for one more click than before it.
        int before = clicks;
        Tap(150, 150);
        EXPECT_EQ(clicks, before + 1) << c.name;
        // Removes the cover so that the next row is tested by itself.
        Node::DestroyImmediate(cover);
    }
    Node* inside = Rect("Inside", 0, 0, 720, 100, viewport);
    inside->AddComponent<Image>();
    EXPECT_EQ(EventSystem::RaycastTop({150, 450}), inside);
    // 50 units below the strip there is neither the clipped image nor the button, which ends at y
    // 200.
    EXPECT_EQ(EventSystem::RaycastTop({150, 550}), nullptr);
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameObject) {
    int a = 0, b = 0;
    MakeButton("A", 0, 0, &a);
    MakeButton("B", 0, 300, &b);
    // Both events are injected before the one frame, so the press and the release are handled in
    // order within it. The press lands on A and the release on B, and neither may click.
    Input::InjectPointerDown(0, {50, 50});
    Input::InjectPointerUp(0, {50, 350});
    Frames(1);
    EXPECT_EQ(a + b, 0);
    Tap(50, 50);
    EXPECT_EQ(a, 1);
    Tap(50, 50, kMouseRight);  // other mouse buttons do not click
    EXPECT_EQ(a, 1);
    // A press that turns into a drag of an outer handler no longer clicks.
    Probe* outer = canvas->node()->AddComponent<Probe>();
    // The pointer ends at y 90, still over A, so it is the drag and not the release point that
    // prevents the click.
    Drag(50, 50, 0, 40);
    EXPECT_EQ(a, 1);
    // No "down" or "up" here: the button took the press. The button handles no drag, so that goes
    // up to the probe on the canvas node.
    EXPECT_EQ(outer->log, (std::vector<std::string>{"enter", "begin", "drop", "end", "exit"}));
}

TEST_F(EventSystemTest, EventOrderAndDragDeltasInPixelsAndCanvasUnits) {
    Screen::SetSize(1080, 1920);
    // The scale factor has to be worked out again after the size change: 1080 / 720 = 1920 / 1280
    // = 1.5.
    canvas->Refresh();
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    Node* n = Rect("Pad", 0, 0, 720, 1280);
    n->AddComponent<Image>();
    Probe* p = n->AddComponent<Probe>();
    // Input has y pointing down, so the -30 is a move upwards and reaches the handler as +30. The
    // three moves add up to the full distance, so the part spent on passing the drag threshold
    // isn't lost.
    Drag(100, 100, 60, -30, 3);
    // The press and the drag are the same node, so the release still clicks.
    EXPECT_EQ(p->log,
              (std::vector<std::string>{"enter", "down", "begin", "up", "click", "drop", "end", "exit"}));
    EXPECT_FLOAT_EQ(p->pixels.x, 60);
    EXPECT_FLOAT_EQ(p->pixels.y, 30);  // y up
    // Canvas units are pixels divided by the scale factor: 60 / 1.5 = 40 and 30 / 1.5 = 20.
    EXPECT_FLOAT_EQ(p->units.x, 40);
    EXPECT_FLOAT_EQ(p->units.y, 20);
    // A small wobble under the threshold is still a click.
    p->log.clear();
    Drag(100, 100, 5, 0, 2);
    EXPECT_EQ(p->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    Input::InjectScroll({100, 100}, {0, 1});
    Frames(1);
    EXPECT_EQ(p->log.back(), "scroll");
}

TEST_F(EventSystemTest, PointerOverUiTouchesRaycastAllAndSendClick) {
    int clicks = 0;
    Button* b = MakeButton("Button", 100, 100, &clicks);
    // Made after the button and covering its top left quarter-width corner, so the point 120, 120
    // lies on both with the hint on top.
    Node* hint = Rect("Hint", 100, 100, 50, 50);
    hint->AddComponent<Image>();
    Input::InjectPointerDown(0, {120, 120});
    // The second finger goes down on empty screen, to show that the check is made per pointer.
    Input::InjectPointerDown(1, {600, 1000});
    Frames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));
    ASSERT_EQ(EventSystem::touchCount(), 2);
    EXPECT_EQ(EventSystem::touches()[1].phase, TouchPhase::Began);
    // A frame without new input turns Began into Stationary.
    Frames(1);
    EXPECT_EQ(EventSystem::touches()[0].phase, TouchPhase::Stationary);
    Input::InjectPointerMove(1, {610, 1000});
    Frames(1);
    EXPECT_EQ(EventSystem::touches()[1].phase, TouchPhase::Moved);
    // The delta is the move since the last frame, 610 - 600.
    EXPECT_FLOAT_EQ(EventSystem::touches()[1].deltaPosition.x, 10);
    Input::InjectPointerUp(0, {120, 120});
    Input::InjectPointerUp(1, {610, 1000});
    Frames(2);
    EXPECT_EQ(EventSystem::touchCount(), 0);
    EXPECT_EQ(clicks, 0);  // the hint was on top

    // The list runs from the topmost node down and includes the covered button, which a tap can't
    // reach.
    auto hits = EventSystem::RaycastAll({120, 120});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node, hint);
    EXPECT_EQ(hits[1].node, b->node());
    // The click goes straight to the node without a hit test, so the hint on top doesn't stop it.
    EXPECT_TRUE(EventSystem::SendClick(hits[1].node));
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(false);
    // A button that isn't interactable ignores even a click sent to it directly.
    EventSystem::SendClick(b->node());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PinchOfTheFrameFromCtrlWheel) {
    RawEvent wheel;
    wheel.type = RawEventType::MouseWheel;
    wheel.x = 300, wheel.y = 500;
    wheel.dy = 1;
    wheel.ctrl = true;
    // Both notches are fed before the frame runs, so they end up in one gesture: 1.1 * 1.1 = 1.21.
    Input::Feed(wheel);
    Input::Feed(wheel);
    Frames(1);
    const PinchGesture& p = EventSystem::pinch();
    EXPECT_TRUE(p.active);
    EXPECT_NEAR(p.scale, 1.21f, 1e-4f);  // the frame's notches multiply
    EXPECT_GT(p.delta, 0);
    EXPECT_EQ(p.screenPosition, (Vec2{300, 500}));
    // With no new wheel event the gesture lasts one frame, and the scale returns to 1, which
    // changes nothing when multiplied.
    Frames(1);
    EXPECT_FALSE(EventSystem::pinch().active);
    EXPECT_EQ(EventSystem::pinch().scale, 1);
}

namespace {

// The counterpart of Probe for selection and navigation, whose handlers take no pointer data.
class Keys : public Component,
             public ISelectHandler,
             public IDeselectHandler,
             public ISubmitHandler,
             public ICancelHandler,
             public IMoveHandler {
public:
    std::vector<std::string> log;
    void OnSelect() override { log.push_back("select"); }
    void OnDeselect() override { log.push_back("deselect"); }
    void OnSubmit() override { log.push_back("submit"); }
    void OnCancel() override { log.push_back("cancel"); }
    // Up has its own entry, so a test can tell that the direction was passed on and not just that
    // a move came.
    void OnMove(MoveDirection d) override { log.push_back(d == MoveDirection::Up ? "up" : "move"); }
};

}  // namespace

TEST_F(EventSystemTest, SelectedNodeGetsNavigationAndLosesSelectionOnAPressElsewhere) {
    Node* n = Rect("Field", 0, 0, 100, 100);
    n->AddComponent<Image>();
    Keys* k = n->AddComponent<Keys>();
    // With nothing selected there is no receiver, and the call reports that by returning false.
    EXPECT_FALSE(EventSystem::SendSubmit());
    EventSystem::SetSelected(n);
    EXPECT_TRUE(EventSystem::SendSubmit());
    EventSystem::SendMove(MoveDirection::Up);
    EventSystem::SendCancel();
    Tap(50, 50);  // a press on it keeps it selected
    // This press hits nothing, and that is enough to clear the selection.
    Tap(500, 500);
    EXPECT_EQ(EventSystem::selected(), nullptr);
    // A single "select" shows that the press on the selected node didn't select it a second time.
    EXPECT_EQ(k->log, (std::vector<std::string>{"select", "submit", "up", "cancel", "deselect"}));
}
