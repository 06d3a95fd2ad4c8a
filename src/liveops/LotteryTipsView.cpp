/*
 * Builds and runs the popup that turns leftover activity coins and tickets into gold and diamonds.
 * OnOpen asks ActivityLotteryProxy for the conversion and writes the amounts into the text without
 * claiming anything. The button then calls ClaimConversion, which gets none of the totals shown
 * here, and closes the popup.
 */
#include "liveops/LotteryTipsView.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "liveops/ActivityLotteryProxy.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kPanel{600, 520};

}  // namespace

void LotteryTipsView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<LotteryTipsView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, true);
    UILayout::Label("Title", bg, {0, 210}, {400, 50}, "活动结束", 34);
    v->desc = UILayout::Label("desc", bg, {0, 40}, {540, 240}, "", 26);
    engine::Button* claim = UILayout::MakeButton("btnGet", bg, {0, -180}, {240, 90}, UILayout::kConfirm, "领取");
    claim->onClick.AddListener([v] { v->OnBtnCLick(); });
}

void LotteryTipsView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    ActivityLotteryProxy::Conversion c = ActivityLotteryProxy::GetConversion();
    // The totals are stored before the label is tested, so they are set even in a layout without
    // one.
    totalGold = c.gold;
    totalDiamond = c.diamond;
    if (desc)
        desc->SetText("幸运大转盘活动已结束。您共剩余阿木币" + std::to_string(c.coins) + "，抽奖券" +
                      std::to_string(c.tickets) + "张，折算可获得金币" + std::to_string(totalGold) + ",钻石" +
                      std::to_string(totalDiamond) + "，请领取!");
}

void LotteryTipsView::OnBtnCLick() {
    if (isClosing) return;  // a second tap while it closes
    ActivityLotteryProxy::ClaimConversion();
    Close(true);
}
