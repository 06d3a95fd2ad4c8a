/*
 * Shows the template model's second count in a popup. BuildLayout creates the nodes, Bind looks
 * them up by path and OnOpen writes the count, which is read once per opening and does not tick on
 * while the window stays open.
 */
#include "template/TemplateView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "template/TemplateProxy.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

void TemplateView::Bind() {
    // The last part of the path must match the label name given in BuildLayout.
    SecondsText = BindComponent<engine::Text>("Bg/SecondsText");
    if (auto* b = BindComponent<engine::Button>("Bg/btnClose"))
        b->onClick.AddListener([this] { Close(false); });
}

void TemplateView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    if (SecondsText) SecondsText->SetText(std::to_string(TemplateProxy::Seconds()));
}

void TemplateView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<TemplateView>();
    engine::Vec2 size{520, 400};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, true);
    UILayout::Label("SecondsText", bg, {0, 0}, {400, 80}, "", 36);
    PopupLayout::CloseButton(bg, size);
}
