// The online-time rewards window's layout (placeholder looks) and its bindings.
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "liveops/OnLineItem.h"
#include "liveops/OnLineView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kPanel{660, 900};

}  // namespace

void OnLineView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<OnLineView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, true);
    UILayout::Label("Title", bg, {0, 400}, {400, 50}, "在线奖励", 36);
    UILayout::Label("Caption", bg, {-80, 330}, {200, 40}, "今日在线", 26);
    v->OnLineText = UILayout::Label("OnLineText", bg, {80, 330}, {160, 40}, "", 26);
    // Zero height: the node is the origin from which Bind places the rows downwards.
    v->SVContent = UILayout::Rect("SVContent", bg, {0, 200}, {620, 0});
    // A full item that gets no SetData, so its id stays 0 and its Refresh does nothing. Bind hides
    // it once the real rows are made.
    v->ItemNode = OnLineItem::Create("ItemNode", v->SVContent, {0, 0})->node();
    engine::Node* close = PopupLayout::CloseButton(bg, kPanel);
    // The frame's close node is wired here, provided that it carries a Button.
    if (auto* b = close->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->Close(false); });
}
