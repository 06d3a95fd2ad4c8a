// The map preview's layout (placeholder looks): a panel with its title, the cells' root and the
// close button.
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "travel/TravelPreView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

void TravelPreView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<TravelPreView>();
    constexpr engine::Vec2 kPanel{660, 960};
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    UILayout::Label("title", bg, {0, 440}, {400, 60}, "旅行地图", 34);
    v->cellRoot = UILayout::Rect("cellRoot", bg, {0, 0}, {620, 860});
    engine::Node* x = PopupLayout::CloseButton(bg, kPanel);
    if (auto* b = x->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnClose(); });
}
