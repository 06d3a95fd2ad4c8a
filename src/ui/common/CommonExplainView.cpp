/*
 * Shows a title and a description handed over by the caller. The layout creates two empty labels,
 * binding finds them by path, and each opening fills them from the payload's first and second
 * text.
 */
#include "ui/common/CommonExplainView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

void CommonExplainView::Bind() {
    TitleText = BindComponent<engine::Text>("Bg/TitleText");
    DesText = BindComponent<engine::Text>("Bg/DesText");
    if (auto* b = BindComponent<engine::Button>("Bg/btnClose"))
        b->onClick.AddListener([this] { OnBtnCloseClick(); });
}

void CommonExplainView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // A missing argument becomes an empty string, which also clears text left from an earlier
    // opening.
    if (TitleText) TitleText->SetText(ViewTextArg(data, 0).value_or(""));
    if (DesText) DesText->SetText(ViewTextArg(data, 1).value_or(""));
}

void CommonExplainView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<CommonExplainView>();
    engine::Vec2 size{620, 760};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, true);
    // The bar is centred at y 330 and spans 280 to 380, flush with the window's top edge.
    UILayout::Panel("TitleBar", bg, {0, size.y / 2 - 50}, {size.x, 100}, UILayout::kTitleBar)
        ->SetRaycastTarget(false);
    UILayout::Label("TitleText", bg, {0, size.y / 2 - 50}, {460, 80}, "", 36);
    UILayout::Label("DesText", bg, {0, -40}, {540, 580}, "", 28, engine::TextAnchor::UpperLeft);
    PopupLayout::CloseButton(bg, size);
}
