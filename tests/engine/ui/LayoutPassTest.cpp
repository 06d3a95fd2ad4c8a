// Canvases lay out a tree again only after something in it changed, once a frame, and hit-testing
// sees the result.
#include <functional>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Checks when a canvas lays out its tree, by comparing Canvas::LayoutPasses() before and after
// running frames. SetUp builds a column of three 50-unit buttons and a text under a
// VerticalLayoutGroup; each test then changes something, runs frames and reads the placement back
// from screen rects. Counts are compared with an earlier reading, not a fixed number, because
// SetUp runs frames too. A click appends the button's name to clicked, so a wrong or doubled hit
// shows in the string.
class LayoutPassTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        column = Rect("Column", 0, 0, 300, 600);
        auto* v = column->AddComponent<VerticalLayoutGroup>();
        // Without this the column's spare height would be shared out and the rows would not keep
        // their preferred 50.
        v->childForceExpandHeight = false;
        v->childControlHeight = true;
        for (const char* name : {"A", "B", "C"}) {
            Node* n = Rect(name, 0, 0, 300, 50, column);
            n->AddComponent<Image>();
            n->AddComponent<LayoutElement>()->preferredHeight = 50;
            n->AddComponent<Button>()->onClick.AddListener([this, name] { clicked += name; });
        }
        label = Rect("Label", 0, 0, 300, 10, column)->AddComponent<Text>();
        label->SetFontSize(20);
        label->SetText("一行");
        Frames(2);
    }
    float Top(const char* name) const { return column->Find(name)->rectTransform()->ScreenRect().y; }

    Node* column = nullptr;
    Text* label = nullptr;
    std::string clicked;
};

TEST_F(LayoutPassTest, LayoutRunsOnlyAfterAChange) {
    ASSERT_EQ(Top("B"), 50);
    long settled = Canvas::LayoutPasses();
    Frames(5);
    Tap(150, 75);  // hit-testing reads the placement, it lays nothing out
    EXPECT_EQ(clicked, "B");
    EXPECT_EQ(Canvas::LayoutPasses(), settled) << "nothing changed";

    column->rectTransform()->SetAnchoredPosition({0, -40});  // moves, resizes nothing
    Frames(2);
    EXPECT_EQ(Canvas::LayoutPasses(), settled);
    column->rectTransform()->SetAnchoredPosition({0, 0});

    struct Case {
        const char* what;
        std::function<void()> change;
        float topOfC;  // where C lands after it
    } cases[] = {
        {"size", [&] { column->Find("A")->GetComponent<LayoutElement>()->preferredHeight = 80;
                      // The group controls heights, so A ends at its preferred 80 rather than the
                      // 81 set here, and C lands at 80 + 50 = 130.
                      column->Find("A")->rectTransform()->SetSizeDelta({300, 81}); }, 130},
        {"activity", [&] { column->Find("A")->SetActive(false); }, 50},
        {"sibling order", [&] { column->Find("C")->SetAsFirstSibling(); }, 0},
        {"anchors", [&] { column->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f}); }, 640},
        {"component switched off",
         [&] { column->GetComponent<VerticalLayoutGroup>()->SetEnabled(false); }, 640},
    };
    // The cases build on each other and their order matters: C is at 50 once A is hidden, at 0
    // once it comes first, and at 640 when the column's anchor moves to mid-height. Switching the
    // group off leaves it there.
    for (auto& c : cases) {
        long before = Canvas::LayoutPasses();
        c.change();
        Frames(1);
        EXPECT_GT(Canvas::LayoutPasses(), before) << c.what;
        EXPECT_EQ(Top("C"), c.topOfC) << c.what;
        long after = Canvas::LayoutPasses();
        Frames(3);
        EXPECT_EQ(Canvas::LayoutPasses(), after) << c.what << ": settles in the frame of the change";
    }
}

TEST_F(LayoutPassTest, ATextChangeLaysOutAgainAndTapsHitTheNewPlace) {
    // With the label first, its height pushes A down.
    label->node()->SetAsFirstSibling();
    Frames(1);
    float one = column->Find("A")->rectTransform()->ScreenRect().y;
    long before = Canvas::LayoutPasses();
    label->SetText(label->text());  // the same text changes nothing
    Frames(1);
    EXPECT_EQ(Canvas::LayoutPasses(), before);

    label->SetText("一行\n两行\n三行\n四行");
    // Between frames, as a script does: the tap goes where A is drawn now.
    Frames(1);
    float four = column->Find("A")->rectTransform()->ScreenRect().y;
    EXPECT_GT(four, one);
    // 25 below its top is the middle of A's 50-unit row.
    Tap(150, four + 25);
    EXPECT_EQ(clicked, "A");
}

}  // namespace
