/*
 * Builds the parts that the common popups share: the stretched root with its flags, the "Bg" panel
 * and the close button.
 */
#include "ui/common/PopupLayout.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/frame/BaseView.h"
#include "ui/frame/UILayout.h"

namespace PopupLayout {

engine::Node* Frame(engine::Node& root, BaseView& view, engine::Vec2 size, bool touchMaskClose) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    root.AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    // Window layer together with IsWindowOpenAni is what makes BaseView::animatesAsPopup true.
    view.viewLayer = ViewLayer::Window;
    view.isMask = true;
    view.touchMaskClose = touchMaskClose;
    view.IsWindowOpenAni = true;
    return UILayout::Panel("Bg", &root, {0, 0}, size, UILayout::kPanel)->node();
}

engine::Node* CloseButton(engine::Node* panel, engine::Vec2 panelSize) {
    // The centre sits 36 in from both edges: a 560 x 520 panel gives {244, 224}, and the 64-wide
    // button keeps a margin of 4.
    return UILayout::MakeButton("btnClose", panel, {panelSize.x / 2 - 36, panelSize.y / 2 - 36}, {64, 64},
                                UILayout::kCancel, "X")
        ->node();
}

}  // namespace PopupLayout
