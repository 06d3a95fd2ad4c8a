/*
 * Builds a sample window whose parts are linked by handles. Build creates the canvas, puts a
 * DemoController on its root and hands it the progress and status widgets; the buttons then act on
 * the controller or the list. The controller is also the list's data source: it fills recycled
 * cells by index, and a tapped row writes that index to the status line. Listeners look their
 * targets up through handles at click time, so a click after the target is gone does nothing.
 */
#include "engine/ui/UiDemo.h"

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/testing/Demos.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A node at x, y from the parent's top-left corner (y down), w x h.
Node* Box(const std::string& name, Node* parent, float x, float y, float w, float h) {
    Node* n = Node::CreateUI(name, parent);
    RectTransform* rt = n->rectTransform();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    // Anchored positions grow upwards from the top-left anchor, so y is negated: a box at y 420
    // sits at -420.
    rt->SetAnchoredPosition({x, -y});
    rt->SetSizeDelta({w, h});
    return n;
}

Text* Label(const std::string& name, Node* parent, float x, float y, float w, float h,
            const std::string& text, int size, TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = Box(name, parent, x, y, w, h)->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(align);
    return t;
}

Button* MakeButton(const std::string& name, Node* parent, float x, const std::string& caption) {
    // The buttons share one row, 200 wide; x at 40, 260 and 480 leaves gaps of 20.
    Node* n = Box(name, parent, x, 420, 200, 90);
    n->AddComponent<Image>()->SetColor(Color::FromBytes(60, 120, 200));
    Label("Caption", n, 0, 0, 200, 90, caption, 30);
    return n->AddComponent<Button>();
}

// The row number a cell shows at the moment. The tap listener is added once per cell and reads it
// from here, as the cell is reused for other rows.
class RowIndex : public Component {
public:
    HM_CLONEABLE(RowIndex)
    int index = 0;
};

// Owns the list's rows and the demo's state; lives on the demo canvas.
class DemoController : public Component, public RecycleListDataSource {
public:
    Handle<Component> status, progress, progressLabel;
    float value = 0.3f;

    int Count() override { return UiDemo::kRows; }
    float SizeFor(int) override { return UiDemo::kRowHeight; }
    Node* CellFor(RecycleList& list, int index) override {
        Node* cell = list.DequeueCell();
        // A new row is built only when there is no cell to reuse.
        if (!cell) cell = MakeRow(list.content());
        // A reused cell still carries its former row's data, so whatever depends on the index is
        // set again here: number, shade and label.
        cell->GetComponent<RowIndex>()->index = index;
        Color shade = index % 2 ? Color::FromBytes(235, 225, 205) : Color::FromBytes(250, 242, 225);
        cell->GetComponent<Image>()->SetColor(shade);
        cell->Find("RowLabel")->GetComponent<Text>()->SetText("第" + std::to_string(index) + "行：家具升级");
        return cell;
    }

    void SetProgress(float v) {
        // Caps the value at 1, so further clicks keep a full bar at 100%. There is no lower limit,
        // as the demo only steps upwards.
        value = v > 1 ? 1 : v;
        if (auto* img = static_cast<Image*>(progress.get())) img->SetFillAmount(value);
        // Adding 0.5 before the cast rounds to the nearest percent: 0.396 shows as 40.
        if (auto* t = static_cast<Text*>(progressLabel.get()))
            t->SetText("进度 " + std::to_string(static_cast<int>(value * 100 + 0.5f)) + "%");
    }

private:
    Node* MakeRow(Node* content) {
        Node* row = Node::CreateUI("Row", content);
        row->AddComponent<Image>();
        row->AddComponent<RowIndex>();
        Text* t = Label("RowLabel", row, 20, 0, 560, UiDemo::kRowHeight, "", 28, TextAnchor::MiddleLeft);
        t->SetColor(Color::FromBytes(60, 40, 20));
        RectTransform* rt = t->node()->rectTransform();
        // Replaces the fixed box from Label with one stretched over the row. The size delta of -40
        // around a centred pivot leaves 20 on each side, so a row 640 wide has a label 600 wide.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({-40, 0});
        rt->SetAnchoredPosition({0, 0});
        Button* b = row->AddComponent<Button>();
        Handle<Node> self(row);
        // Copied when the row is made, so the status label must be set on the controller before
        // the list asks for its first cell.
        Handle<Component> st = status;
        b->onClick.AddListener([self, st] {
            auto* text = static_cast<Text*>(st.get());
            if (self && text)
                text->SetText("选中：第" + std::to_string(self->GetComponent<RowIndex>()->index) + "行");
        });
        return row;
    }
};

}  // namespace

Node* UiDemo::Build() {
    Canvas* canvas = Canvas::Create("UiDemo");
    Node* root = canvas->node();
    Box("Background", root, 0, 0, 720, 1280)->AddComponent<Image>()->SetColor(Color::FromBytes(40, 44, 60));
    DemoController* ctl = root->AddComponent<DemoController>();

    Text* title =
        Label("Title", root, 40, 40, 640, 160,
              "界面演示：家具升级后，体力值上限、心情值上限和工作能力都会提升。点按下面的按钮试一试！", 34,
              TextAnchor::UpperLeft);
    title->SetLineSpacing(1.1f);

    Box("ProgressBack", root, 40, 240, 640, 50)
        ->AddComponent<Image>()
        ->SetColor(Color::FromBytes(20, 20, 30));
    // Same box as the back panel; the horizontal fill amount decides how much of it is covered.
    Image* fill = Box("Progress", root, 40, 240, 640, 50)->AddComponent<Image>();
    fill->SetColor(Color::FromBytes(80, 200, 90));
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    Text* label = Label("ProgressLabel", root, 40, 300, 640, 60, "", 30);
    ctl->progress = fill;
    ctl->progressLabel = label;
    ctl->status = Label("Status", root, 40, 340, 640, 60, "选中：无", 30);
    // Runs after the handles are set, since SetProgress skips a missing widget: this gives the bar
    // and label their first state, 30%.
    ctl->SetProgress(ctl->value);

    Handle<Component> h(ctl);
    // Handles are typed as Component, hence the cast. The result is null once the controller is
    // gone, so callers test it.
    auto controller = [h] { return static_cast<DemoController*>(h.get()); };
    MakeButton("AddButton", root, 40, "进度+10%")->onClick.AddListener([controller] {
        if (auto* c = controller()) c->SetProgress(c->value + 0.1f);
    });

    Node* view = Box("List", root, 40, 540, 640, 700);
    view->AddComponent<Image>()->SetColor(Color::FromBytes(200, 190, 170));
    view->AddComponent<Mask>();
    // Starts with no height. The 200 rows of 80 come to 16000 against a view 700 high, so under
    // nine rows' worth is in view at once.
    Node* content = Box("Content", view, 0, 0, 640, 0);
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content->rectTransform());
    scroll->horizontal = false;
    RecycleList* list = view->AddComponent<RecycleList>();
    list->SetDataSource(ctl);
    Handle<Component> lh(list);
    MakeButton("JumpButton", root, 260, "跳到第100行")->onClick.AddListener([lh] {
        if (auto* l = static_cast<RecycleList*>(lh.get())) l->JumpTo(100);
    });
    MakeButton("TopButton", root, 480, "回到顶部")->onClick.AddListener([lh] {
        if (auto* l = static_cast<RecycleList*>(lh.get())) l->ScrollTo(0, 0.4f);
    });
    return root;
}

void UiDemo::Register() {
    Demos::Register("ui", [] { Build(); });
}

}  // namespace engine
