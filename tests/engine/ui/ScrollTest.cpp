// Scroll rect movement and the recycling list.
#include <string>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Rows of 50 units (row 3 is 150), each cell a text showing "row N".
class Rows : public RecycleListDataSource {
public:
    int count = 200;
    // Counts only cells built from scratch, so it shows how well the list recycles.
    int created = 0;
    std::string prefix = "row ";
    int Count() override { return count; }
    // The one odd size means an offset cannot be index times 50: a row n after row 3 starts at n *
    // 50 + 100.
    float SizeFor(int index) override { return index == 3 ? 150 : 50; }
    Node* CellFor(RecycleList& list, int index) override {
        // Null means no cell is free for reuse, and only then is a new one built under the list's
        // content.
        Node* cell = list.DequeueCell();
        if (!cell) {
            cell = Node::CreateUI("Cell", list.content());
            cell->AddComponent<Text>();
            ++created;
        }
        // Set for reused cells too, since they still carry the text of the row they showed before.
        cell->GetComponent<Text>()->SetText(prefix + std::to_string(index));
        return cell;
    }
};

// Keeps the order of VisibleCells; the tests read front and back as the first and last row in
// view.
std::vector<int> Indices(const RecycleList& list) {
    std::vector<int> out;
    for (auto& [i, n] : list.VisibleCells()) out.push_back(i);
    return out;
}

}  // namespace

class ScrollTest : public uitest::UiTest {
protected:
    // A 400x400 viewport at (100, 100) with a 400x1000 content hanging from its top.
    ScrollRect* MakeScroll(ScrollRect::MovementType type) {
        Node* view = Rect("Scroll", 100, 100, 400, 400);
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        Node* content = Rect("Content", 0, 0, 400, 1000, view);
        ScrollRect* s = view->AddComponent<ScrollRect>();
        s->SetContent(content->rectTransform());
        s->horizontal = false;
        s->movementType = type;
        return s;
    }
};

TEST_F(ScrollTest, ClampedStopsAtTheEdgesElasticSpringsBack) {
    ScrollRect* s = MakeScroll(ScrollRect::MovementType::Clamped);
    RectTransform* content = s->content();
    Frames(1);
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1);  // at the top
    Drag(300, 300, 0, 200);                               // pulling down at the top: nothing moves
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    Drag(300, 450, 0, -2000);  // far up: stops at the bottom edge
    Frames(30);
    // The scroll range is the content's 1000 less the viewport's 400.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0);

    s->movementType = ScrollRect::MovementType::Elastic;
    s->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    // The last argument leaves the pointer down, so the pull can be measured before the spring
    // acts; the release is injected by hand below.
    Drag(300, 200, 0, 200, 5, false);  // held past the top edge: it gives, but less than dragged
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);
    Input::InjectPointerUp(0, {300, 400});
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollTest, InertiaKeepsMovingAfterReleaseAndValueChangedReports) {
    ScrollRect* s = MakeScroll(ScrollRect::MovementType::Clamped);
    int changes = 0;
    s->onValueChanged.AddListener([&](Vec2) { ++changes; });
    int begins = 0, ends = 0;
    s->onBeginDrag.AddListener([&](PointerEventData&) { ++begins; });
    s->onEndDrag.AddListener([&](PointerEventData&) { ++ends; });
    // The drag covers 100 of the 600 available, which leaves room for inertia to move the content
    // before it is clamped.
    Drag(300, 450, 0, -100, 5);
    float atRelease = s->content()->anchoredPosition().y;
    Frames(10);
    EXPECT_GT(s->content()->anchoredPosition().y, atRelease);
    EXPECT_GT(changes, 5);
    // One begin and one end for the whole drag, however many moves it took.
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // Clears the speed left from the first drag, so the second one tests only the inertia switch.
    s->StopMovement();
    s->inertia = false;
    Drag(300, 450, 0, -100, 5);
    float still = s->content()->anchoredPosition().y;
    Frames(10);
    EXPECT_FLOAT_EQ(s->content()->anchoredPosition().y, still);
}

TEST_F(ScrollTest, RecycleListShowsTheRightCellsAfterJumpAndReload) {
    ScrollRect* s = MakeScroll(ScrollRect::MovementType::Elastic);
    RecycleList* list = s->node()->AddComponent<RecycleList>();
    Rows rows;
    list->SetDataSource(&rows);
    Frames(1);
    EXPECT_FLOAT_EQ(list->contentLength(), 199 * 50 + 150);
    // Row 5 ends exactly at 400, where row 6 would start, so row 6 is not in view.
    EXPECT_EQ(Indices(*list), (std::vector<int>{0, 1, 2, 3, 4, 5}));  // 0..150, 150..300, 300..400
    list->JumpTo(100);
    // The 100 rows before it take 5000, plus 100 for the taller row 3; from there 400 / 50 = 8
    // rows fill the viewport.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 100 * 50 + 100);
    EXPECT_EQ(Indices(*list), (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107}));
    Node* first = list->CellAt(100);
    EXPECT_EQ(first->GetComponent<Text>()->text(), "row 100");
    // The cell sits at the top of the viewport on screen.
    EXPECT_NEAR(first->rectTransform()->ScreenRect().y, 100, 0.01);

    list->JumpTo(199);  // the end clamps: the last row at the bottom
    // Row 199 starts at 10050, but the furthest offset is 10100 - 400 = 9700.
    EXPECT_FLOAT_EQ(list->scrollOffset(), list->contentLength() - 400);
    EXPECT_EQ(Indices(*list).back(), 199);

    rows.prefix = "new ";
    list->JumpTo(50);
    // True keeps the scroll position, yet the visible cells must be filled again to show the new
    // prefix.
    list->ReloadData(true);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 49 * 50 + 150);
    EXPECT_EQ(list->CellAt(50)->GetComponent<Text>()->text(), "new 50");
    rows.count = 20;  // shorter data: the kept position clamps to the new end
    list->ReloadData(true);
    // Twenty rows are 1100 long, so the kept offset of 2600 drops to 700.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 19 * 50 + 150 - 400);
    EXPECT_EQ(Indices(*list).back(), 19);
    // At most nine 50-unit rows can touch a 400-unit viewport, so the bound leaves one spare cell
    // across all the jumps and reloads.
    EXPECT_LE(rows.created, 10);  // cells are reused, not made per row

    rows.count = 200;
    // False drops the kept position and starts again from row 0.
    list->ReloadData(false);
    EXPECT_EQ(Indices(*list).front(), 0);
    list->ScrollTo(60, 0.5f);
    Frames(10);
    // Sampled partway, the offset must lie strictly between the start and the target of 3100,
    // which rules out a jump.
    float mid = list->scrollOffset();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 60 * 50 + 100);
    Frames(40);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 60 * 50 + 100);
    EXPECT_EQ(Indices(*list).front(), 60);
    // Dragging the list scrolls and recycles.
    Drag(300, 450, 0, -300, 5);
    Frames(60);
    EXPECT_GT(Indices(*list).front(), 60);
}

TEST_F(ScrollTest, HorizontalRecycleListRunsFromTheLeft) {
    Node* view = Rect("Strip", 0, 0, 300, 100);
    view->AddComponent<Image>();
    Node* content = Rect("Content", 0, 0, 0, 100, view);
    ScrollRect* s = view->AddComponent<ScrollRect>();
    s->SetContent(content->rectTransform());
    s->vertical = false;
    RecycleList* list = view->AddComponent<RecycleList>();
    // The list has its own axis flag, separate from the scroll rect's, and both must agree.
    list->vertical = false;
    list->spacing = 10;
    Rows rows;
    rows.count = 30;
    list->SetDataSource(&rows);
    Frames(1);
    // Row 4 would start at 180 + 150 + 10 = 340, beyond the 300-unit viewport.
    EXPECT_EQ(Indices(*list), (std::vector<int>{0, 1, 2, 3}));  // 0-50, 60-110, 120-170, 180-330
    list->JumpTo(10);
    // Row 3, nine rows of 50 and ten gaps of 10 come before row 10: 150 + 450 + 100 = 700.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 150 + 9 * 50 + 10 * 10);
    EXPECT_NEAR(list->CellAt(10)->rectTransform()->ScreenRect().x, 0, 0.01);
    Drag(250, 50, -120, 0, 4);
    s->StopMovement();
    // Row 10 spans 700 to 750, so any offset past 750 has scrolled it out of view, and the first
    // visible index must be higher.
    EXPECT_GT(list->scrollOffset(), 700 + 50);
    EXPECT_GT(Indices(*list).front(), 10);
}
