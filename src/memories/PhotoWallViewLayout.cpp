// The photo wall window's layout (placeholder looks) and its bindings.
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "memories/PhotoWallView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kPanel{700, 1100};

}  // namespace

// Creates the window component first, then hangs each widget on it and binds the buttons to its
// methods. The order of creation also matters for overlap: the large-photo panel is made last.
void PhotoWallView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<PhotoWallView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    v->IsWindowOpenAni = false;
    v->textName = UILayout::Label("textName", bg, {0, 500}, {400, 60}, "", 36);
    engine::Button* back =
        UILayout::MakeButton("btnBack", bg, {-290, 500}, {100, 60}, UILayout::kCancel, "返回");
    back->onClick.AddListener([v] { v->OnBtnBackClick(); });
    UILayout::Panel("Board", bg, {0, 80}, {660, 760}, {0.76f, 0.6f, 0.42f, 1})->SetRaycastTarget(false);
    // Has the same place and size as the board, so photo positions are measured from the board's
    // centre.
    v->photoContent = UILayout::Rect("photoContent", bg, {0, 80}, {660, 760});
    UILayout::Label("RewardTitle", bg, {0, -340}, {400, 40}, "集齐奖励", 26);
    v->rewardContent = UILayout::Rect("rewardContent", bg, {0, -410}, {500, 100});
    v->btnReward = UILayout::MakeButton("btnReward", bg, {0, -500}, {240, 80}, UILayout::kConfirm);
    v->btnReward->onClick.AddListener([v] { v->OnBtnRewardClick(); });
    v->textBtnReward = UILayout::Label("textBtnReward", v->btnReward->node(), {0, 0}, {220, 60}, "领取", 30);
    // Lies exactly on top of textBtnReward; SeriesRewardButton::Show keeps just one of the two
    // active.
    v->textGray = UILayout::Label("textGray", v->btnReward->node(), {0, 0}, {220, 60}, "领取", 30);
    // Hangs on the root and not on the frame, so that it covers the whole window.
    v->bigPhotoView = UILayout::Rect("bigPhotoView", &root, {0, 0}, {720, 1280});
    // The dimmed backdrop is itself the close button, so a tap beside the photo closes the panel.
    engine::Button* close =
        UILayout::MakeButton("btnBigClose", v->bigPhotoView, {0, 0}, {720, 1280}, UILayout::kDim);
    close->onClick.AddListener([v] { v->OnBigPhotoClose(); });
    v->bigPhoto = UILayout::Panel("bigPhoto", v->bigPhotoView, {0, 0}, {560, 700}, UILayout::kIcon);
    // Lets a tap on the photo reach the backdrop too.
    v->bigPhoto->SetRaycastTarget(false);
    v->bigPhotoView->SetActive(false);
}
