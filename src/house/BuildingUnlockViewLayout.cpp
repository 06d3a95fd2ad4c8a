// The unlock window's layout (placeholder looks) and its bindings.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/BuildingUnlockView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

// Creates the node tree that Bind later searches by path. The names given here are the path parts
// used there, so a renamed node must be changed in both methods.
void BuildingUnlockView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<BuildingUnlockView>();
    engine::Vec2 size{560, 760};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, true);
    PopupLayout::CloseButton(bg, size);
    GuideBtn::Attach(*bg->Find("btnClose"), {70300}, true, true);
    UILayout::Label("TitleText", bg, {0, 340}, {480, 50}, "", 34);
    UILayout::Panel("Icon", bg, {0, 210}, {300, 180}, UILayout::kIcon);
    UILayout::Label("DesText", bg, {0, 90}, {480, 44}, "", 22);
    UILayout::Label("TipsText", bg, {0, 40}, {480, 40}, "", 26);
    // LimitObj and CDObj occupy the same rectangle; RefreshEntry shows the first for a locked
    // entry and the second otherwise.
    engine::Node* limit = UILayout::Rect("LimitObj", bg, {0, -150}, {520, 340});
    for (int i = 0; i < kLimitRows; ++i)
        UILayout::Label("Limit" + std::to_string(i), limit, {0, 140.f - 36.f * i}, {480, 34}, "", 22);
    // The three cost buttons stand at x = -160, 0 and 160.
    for (int i = 0; i < kCostRows; ++i) {
        engine::Button* cost = UILayout::MakeButton("Cost" + std::to_string(i), limit, {-160.f + 160.f * i, -40},
                                                    {140, 60}, UILayout::kIcon, "", "");
        // The picture lies on top of the cost button, so it must not catch taps meant for the
        // button.
        UILayout::Panel("Icon", cost->node(), {-40, 0}, {44, 44}, UILayout::kPanel)->SetRaycastTarget(false);
        UILayout::Label("NumText", cost->node(), {24, 0}, {90, 50}, "", 22);
    }
    GuideBtn::Attach(*UILayout::MakeButton("UnlockBtn", limit, {0, -130}, {240, 70}, UILayout::kConfirm, "解锁")->node(),
                     {70100}, true, true);
    engine::Node* cd = UILayout::Rect("CDObj", bg, {0, -150}, {520, 340});
    UILayout::Label("CDText", cd, {0, 100}, {480, 50}, "", 34);
    UILayout::Label("ReduceTimeText", cd, {0, 40}, {480, 40}, "", 24);
    // Placed exactly where FreeNode goes. Refresh shows one and hides the other, so the two never
    // compete for a tap during a countdown.
    UILayout::MakeButton("VideoNode", cd, {0, -90}, {260, 80}, UILayout::kVideo, "看视频加速");
    GuideBtn::Attach(*UILayout::MakeButton("FreeNode", cd, {0, -90}, {260, 80}, UILayout::kConfirm, "免费加速")->node(),
                     {70200}, true, true);
}

// Resolves the nodes and hooks up the buttons. It has to run before OnOpen, whose Refresh writes
// through these pointers.
void BuildingUnlockView::Bind() {
    instance = this;
    TitleText = BindComponent<engine::Text>("Bg/TitleText");
    Icon = BindComponent<engine::Image>("Bg/Icon");
    DesText = BindComponent<engine::Text>("Bg/DesText");
    TipsText = BindComponent<engine::Text>("Bg/TipsText");
    LimitObj = BindNode("Bg/LimitObj");
    CDObj = BindNode("Bg/CDObj");
    CDText = BindComponent<engine::Text>("Bg/CDObj/CDText");
    ReduceTimeText = BindComponent<engine::Text>("Bg/CDObj/ReduceTimeText");
    VideoNode = BindNode("Bg/CDObj/VideoNode");
    FreeNode = BindNode("Bg/CDObj/FreeNode");
    for (int i = 0; i < kLimitRows; ++i)
        LimitItemList[i] = BindComponent<engine::Text>("Bg/LimitObj/Limit" + std::to_string(i));
    for (int i = 0; i < kCostRows; ++i) {
        std::string p = "Bg/LimitObj/Cost" + std::to_string(i);
        CostRow& row = CostItemList[i];
        row.node = BindNode(p);
        row.Icon = BindComponent<engine::Image>(p + "/Icon");
        row.NumText = BindComponent<engine::Text>(p + "/NumText");
        if (auto* b = BindComponent<engine::Button>(p))
            b->onClick.AddListener([this, i] {
                // The item id is read at tap time through the index, because SetCost fills it
                // after binding. It is 0 until then, and a tap opens nothing.
                if (CostItemList[i].itemId > 0) ViewManager::OpenView(ViewType::ItemInfoView, {CostItemList[i].itemId});
            });
    }
    // Attaches a handler if the path has a button and quietly skips it otherwise.
    auto button = [this](const std::string& path, std::function<void()> f) {
        if (auto* b = BindComponent<engine::Button>(path)) b->onClick.AddListener(std::move(f));
    };
    button("Bg/btnClose", [this] { Close(false); });
    button("Bg/LimitObj/UnlockBtn", [this] { OnUnlock(); });
    // Both buttons share OnReduce: true waits for a rewarded video to succeed, false shortens the
    // countdown immediately.
    button("Bg/CDObj/VideoNode", [this] { OnReduce(true); });
    button("Bg/CDObj/FreeNode", [this] { OnReduce(false); });
}
