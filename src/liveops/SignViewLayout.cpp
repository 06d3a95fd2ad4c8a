// The sign-in board's layout (placeholder looks) and its bindings.
#include <string>

#include "core/platform/GameConfig.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "liveops/SignItem.h"
#include "liveops/SignView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

// Used for both the frame and the close button, so the two agree on the panel's size.
constexpr engine::Vec2 kPanel{660, 900};

}  // namespace

// Creates the view and fills its public members directly. The cells must be pushed in day order,
// because RefreshBoard gives the cell at index i the row of day i + 1.
void SignView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<SignView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    UILayout::Label("Title", bg, {0, 400}, {400, 50}, "每日签到", 36);
    for (int i = 0; i < GameConfig::maxSignDay; ++i) {
        // Four days on the first row, three on the second.
        int row = i / 4, col = i % 4;
        // Both rows are centred on x = 0: -225, -75, 75, 225 above and -150, 0, 150 below. Day 6
        // has i = 5, so row 1 and column 1, which puts it at (0, 0).
        float x = row == 0 ? -225.0f + 150.0f * static_cast<float>(col) : -150.0f + 150.0f * static_cast<float>(col);
        v->listSignItem.push_back(
            SignItem::Create("SignItem" + std::to_string(i + 1), bg, {x, 220.0f - 220.0f * static_cast<float>(row)}));
    }
    engine::Button* get = UILayout::MakeButton("GetBtn", bg, {0, -300}, {260, 90}, UILayout::kConfirm, "领取");
    get->onClick.AddListener([v] { v->OnGetBtnClick(); });
    v->getBtn = get->node();
    // Sits at the same place as the claim button; RefreshBoard shows one of the two by haveSign.
    v->imageTips = UILayout::Label("imageTips", bg, {0, -300}, {500, 60}, "今日已签到，明天再来吧", 28)->node();
    v->imageTips->SetActive(false);
    engine::Node* close = PopupLayout::CloseButton(bg, kPanel);
    if (auto* b = close->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnCloseBtnClick(); });
}
