/*
 * Shows the error panel and passes its events to the controller. OnEnable starts listening first
 * and then pops the panel in; the end of that tween, not the opening, is what freezes the game.
 * BuildLayout creates the nodes by the names Bind looks up.
 */
#include "boot/NetTimeErrorView.h"

#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/frame/UILayout.h"

NetTimeErrorView::NetTimeErrorView() : controller_([this] { Close(true); }) {}

void NetTimeErrorView::Bind() {
    bg_ = BindNode("Bg");
    if (auto* b = BindComponent<engine::Button>("Bg/TryBtn"))
        b->onClick.AddListener([this] { OnTryBtnClick(); });
}

void NetTimeErrorView::OnEnable() {
    BaseView::OnEnable();
    controller_.OnEnable();
    // Without a panel there is no tween to finish, so the end step is called directly and the
    // time-scale hold is still taken.
    if (!bg_) {
        OnWindowOpenAniEnd();
        return;
    }
    // Two tweens must not drive the same scale when the window is enabled again mid-pop.
    if (pop_) pop_->Kill();
    bg_->transform()->SetLocalScale({0.5f, 0.5f, 1});
    pop_ = engine::NodeTweens::Scale(bg_->transform(), 1, kPopSeconds);
    pop_->SetEase(engine::Ease::OutBack).SetUpdate(true).OnComplete([this] {
        pop_ = nullptr;
        OnWindowOpenAniEnd();
    });
}

void NetTimeErrorView::OnDisable() {
    if (pop_) pop_->Kill();
    pop_ = nullptr;
    controller_.OnDisable();
}

void NetTimeErrorView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<NetTimeErrorView>();
    view->viewLayer = ViewLayer::Loading;
    view->CanHide = false;
    view->isMask = false;
    view->IsWindowOpenAni = false;
    view->unscaledAni = true;
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    root.AddComponent<engine::Image>()->SetColor(UILayout::kDim);  // dims and blocks what lies beneath
    engine::Vec2 size{600, 420};
    engine::Node* bg = UILayout::Panel("Bg", &root, {0, 0}, size, UILayout::kPanel)->node();
    // The bar sits flush with the panel's top: 420 / 2 - 45 = 165 is its centre, so its 90 units
    // span 120 to 210.
    UILayout::Panel("TitleBar", bg, {0, size.y / 2 - 45}, {size.x, 90}, UILayout::kTitleBar)
        ->SetRaycastTarget(false);
    UILayout::Label("TitleText", bg, {0, size.y / 2 - 45}, {460, 70}, "网络异常", 36);
    UILayout::Label("DesText", bg, {0, 20}, {520, 160}, "获取网络时间失败，请检查网络连接后重试。", 28);
    UILayout::MakeButton("TryBtn", bg, {0, -130}, {260, 90}, UILayout::kConfirm, "重试");
}
