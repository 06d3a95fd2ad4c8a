// The result window's layout (placeholder looks) and its bindings.
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "travel/TravelResultView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

void TravelResultView::BuildLayout(engine::Node& root) {
    constexpr engine::Vec2 kPanel{600, 620};
    auto* v = root.AddComponent<TravelResultView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    UILayout::Label("Title", bg, {0, 250}, {400, 60}, "旅行收益", 34);
    // The three texts start empty; OnOpen fills them from the trip.
    v->tarvelInfoText = UILayout::Label("tarvelInfoText", bg, {0, 150}, {540, 50}, "", 28);
    v->userTimeText = UILayout::Label("userTimeText", bg, {0, 80}, {300, 44}, "", 26);
    v->rewardText = UILayout::Label("rewardText", bg, {0, -20}, {540, 120}, "", 24);
    engine::Button* get = UILayout::MakeButton("getBtn", bg, {0, -220}, {240, 80}, UILayout::kConfirm, "领取");
    // The claim passes kClaimMultiple, which is 1, so the button pays the trip's factor plus one.
    // The button belongs to the same window as v, the view it calls.
    get->onClick.AddListener([v] { v->OnGetReward(kClaimMultiple); });
}
