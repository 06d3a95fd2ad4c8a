/*
 * Builds the retry popup's nodes and links its button and window events to the controller, which
 * is given a callback that closes the window. BuildLayout creates TryBtn, and Bind finds it by
 * path, so the two names must agree.
 */
#include "core/NetTimeErrorView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/PopupLayout.h"
#include "ui/UILayout.h"

NetTimeErrorView::NetTimeErrorView() : controller_([this] { Close(true); }) {}

void NetTimeErrorView::Bind() {
    if (auto* b = BindComponent<engine::Button>("Bg/TryBtn"))
        b->onClick.AddListener([this] { OnTryBtnClick(); });
}

void NetTimeErrorView::OnEnable() {
    BaseView::OnEnable();
    controller_.OnEnable();
}

void NetTimeErrorView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<NetTimeErrorView>();
    engine::Vec2 size{600, 420};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, false);
    view->unscaledAni = true;
    // y is 420 / 2 - 45 = 165, so the 90-high bar spans 120 to 210, half the frame's height.
    UILayout::Panel("TitleBar", bg, {0, size.y / 2 - 45}, {size.x, 90}, UILayout::kTitleBar)
        ->SetRaycastTarget(false);
    UILayout::Label("TitleText", bg, {0, size.y / 2 - 45}, {460, 70}, "网络异常", 36);
    UILayout::Label("DesText", bg, {0, 20}, {520, 160}, "获取网络时间失败，请检查网络连接后重试。", 28);
    UILayout::MakeButton("TryBtn", bg, {0, -130}, {260, 90}, UILayout::kConfirm, "重试");
}
