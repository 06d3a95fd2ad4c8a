// The offer list's layout (placeholder looks) and its bindings.
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "travel/TravelSelectView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

// Shared by the frame, the title and the close button, so they move together when the size
// changes. The title sits at 1000 / 2 - 50 = 450.
constexpr engine::Vec2 kPanel{680, 1000};

}  // namespace

void TravelSelectView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<TravelSelectView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    UILayout::Label("Title", bg, {0, kPanel.y / 2 - 50}, {400, 60}, "旅行邀约", 34);
    engine::Node* viewport = UILayout::Rect("List", bg, {0, -30}, {640, 860});
    engine::Node* content = UILayout::Rect("Content", viewport, {0, 0}, {640, 860});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content->rectTransform());
    scroll->horizontal = false;
    // The scroll rect, the table and the recycling list all sit on the viewport node. The table
    // reaches the list through scroller, so the list can't work with the offers until this link is
    // set.
    v->table = viewport->AddComponent<TravelTable>();
    v->table->scroller = viewport->AddComponent<engine::RecycleList>();
    // The tip and the timer are children of this node, so Update shows or hides both with one
    // call.
    v->nextTime = UILayout::Rect("nextTime", bg, {0, 0}, {500, 120});
    UILayout::Label("Tips", v->nextTime, {0, 30}, {500, 50}, "下一次旅行邀约", 28);
    v->timeText = UILayout::Label("timeText", v->nextTime, {0, -30}, {300, 50}, "", 30);
    engine::Node* close = PopupLayout::CloseButton(bg, kPanel);
    if (auto* b = close->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnClose(); });
}
