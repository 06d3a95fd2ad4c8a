/*
 * Shows what a lottery draw has won, either in one large slot or in a grid of small ones. OnOpen
 * fills the slots and starts the capsule animations while the prize parts are still hidden; one
 * timer then reveals the parts through PartsShown, and a second one allows closing. Both timers
 * belong to the view and are cancelled when it is opened again or destroyed, so an earlier opening
 * cannot act on a later one.
 */
#include "liveops/ShowLotteryResultView.h"

#include <string>

#include "config/CfgManager.h"
#include "core/skeleton/SpineHelper.h"
#include "core/time/ScheduleHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/LevelItem.h"
#include "liveops/LotteryView.h"
#include "state/StateHooks.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"

namespace {

constexpr const char* kIconFolder = "Assets/AddressableAsset/Views/Common/Icon/Item/";
constexpr engine::Vec2 kPanel{660, 980};

using ui::Show;

}  // namespace

ShowLotteryResultView::Slot ShowLotteryResultView::MakeSlot(const std::string& name, engine::Node* parent,
                                                            engine::Vec2 pos, float scale) {
    // The scale applies to sizes and offsets: at 0.6 the slot is 120 by 156 and its capsule 108 by
    // 108. The label keeps its height of 40 and switches between two font sizes instead.
    Slot s;
    s.node = UILayout::Rect(name, parent, pos, {200 * scale, 260 * scale});
    engine::Node* capsule = UILayout::Rect("spine", s.node, {0, 20 * scale}, {180 * scale, 180 * scale});
    auto* skeleton = capsule->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetRaycastTarget(false);
    s.spine = capsule->AddComponent<SpineHelper>();
    s.spine->_skeleton = skeleton;
    // Icon, frame and count share a node of their own, so they can be hidden while the capsule
    // next to them plays.
    engine::Node* part = UILayout::Rect("part", s.node, {0, 0}, {200 * scale, 260 * scale});
    s.bg = UILayout::Panel("imageBg", part, {0, 20 * scale}, {150 * scale, 150 * scale}, UILayout::kTitleBar);
    s.icon = UILayout::Panel("imageIcon", part, {0, 20 * scale}, {120 * scale, 120 * scale}, UILayout::kIcon);
    s.num = UILayout::Label("textNum", part, {0, -100 * scale}, {200 * scale, 40}, "", scale < 1 ? 20 : 28);
    return s;
}

void ShowLotteryResultView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<ShowLotteryResultView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    UILayout::Label("Title", bg, {0, 440}, {400, 50}, "恭喜获得", 34);
    v->showRewardOneView = UILayout::Rect("showRewardOneView", bg, {0, 40}, {600, 600});
    v->one = MakeSlot("one", v->showRewardOneView, {0, 0}, 1.6f);
    // The name must match the one MakeSlot gives. For a single prize only this part is hidden at
    // first and the capsule stays visible, whereas resultTenPart below holds the whole slots,
    // capsules included.
    v->resultOnePart = v->one.node->FindChild("part");
    v->showRewardTenView = UILayout::Rect("showRewardTenView", bg, {0, 40}, {620, 820});
    v->resultTenPart = UILayout::Rect("resultTenPart", v->showRewardTenView, {0, 0}, {620, 820});
    for (int i = 0; i < kTenSlots; ++i) {
        // Five columns 120 apart and rows 300 apart: i = 7 is column 2 of row 1, at x = -240 + 240
        // = 0 and y = 180 - 300 = -120.
        engine::Vec2 pos{-240.0f + 120.0f * static_cast<float>(i % 5), 180.0f - 300.0f * static_cast<float>(i / 5)};
        v->ten.push_back(MakeSlot("Slot" + std::to_string(i), v->resultTenPart, pos, 0.6f));
    }
    engine::Button* close = UILayout::MakeButton("btnClose", bg, {0, -420}, {260, 80}, UILayout::kConfirm, "收下");
    close->onClick.AddListener([v] { v->CloseView(); });
    GuideBtn::Attach(*close->node(), {kGuideCloseStep}, true, true);
}

void ShowLotteryResultView::OnDestroy() {
    // Both timers capture a plain pointer to this view.
    ScheduleHelper::UnScheduleOwner(this);
    BaseView::OnDestroy();
}

void ShowLotteryResultView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // Without this, a leftover timer from the previous opening could reveal the parts or allow
    // closing too early.
    ScheduleHelper::UnScheduleOwner(this);
    // Missing arguments fall back to a single draw with empty lists, which opens the window
    // without filling a slot.
    isOneReward = ViewArg<bool>(data, 0).value_or(true);
    itemList = ViewArg<std::vector<int>>(data, 1).value_or(std::vector<int>{});
    itemNum = ViewArg<std::vector<int>>(data, 2).value_or(std::vector<int>{});
    // Keeps itemNum[i] in range for every i below itemList.size(): ten ids with eight counts are
    // cut to eight prizes. Surplus counts are simply not read.
    if (itemNum.size() < itemList.size()) itemList.resize(itemNum.size());  // a count for every prize
    Show(showRewardOneView, isOneReward);
    Show(showRewardTenView, !isOneReward);
    Show(resultOnePart, false);
    Show(resultTenPart, false);
    if (isOneReward) {
        if (!itemList.empty()) Fill(one, itemList[0], itemNum[0]);
    } else {
        for (size_t i = 0; i < ten.size(); ++i) {
            bool used = i < itemList.size();
            // Slots beyond the prizes are switched off, and those in use are switched on again in
            // case an earlier opening hid them.
            Show(ten[i].node, used);
            if (used) Fill(ten[i], itemList[i], itemNum[i]);
        }
    }
    ScheduleHelper::ScheduleOnce({this, "ShowLotteryResultView::Parts"}, [this] { PartsShown(); }, kPartDelay);
    isCanClose = false;
    ScheduleHelper::ScheduleOnce({this, "ShowLotteryResultView::CanClose"}, [this] { isCanClose = true; }, kCloseDelay);
}

void ShowLotteryResultView::Fill(Slot& slot, int itemId, int count) {
    const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(itemId, false);
    // An item without a row is still shown, with the looks of rank 1 and a text such as "x3"
    // without a name; its icon is left as it was.
    int rank = cfg ? cfg->itemRank : 1;
    // The skeleton depends on the rank and is set before the animation starts, so "open" plays on
    // the right capsule. If there is no data for the rank, the slot keeps the skeleton it had.
    if (auto data = LotteryView::RankData(rank); data && slot.spine->skeleton())
        slot.spine->skeleton()->SetSkeletonData(data);
    // Plays once; PartsShown later replaces it with the looping "idle".
    slot.spine->PlayAnim(0, "open", false);
    if (slot.num) slot.num->SetText((cfg ? CfgManager::GetLanguage(cfg->name) : "") + "x" + std::to_string(count));
    if (cfg) UIHelper::SetImage(slot.icon, kIconFolder + cfg->itemIcon);
    UIHelper::SetImage(slot.bg, kIconFolder + LevelItem::Frame(rank));
}

void ShowLotteryResultView::PartsShown() {
    Show(isOneReward ? resultOnePart : resultTenPart, true);
    if (isOneReward) {
        one.spine->PlayAnim(0, "idle", true);
        // The tutorial's draw has shown its prize: on to the next step.
        if (StateHooks::GuideViewExists() && !StateHooks::GuideIsEnd(kGuideResultStep) &&
            StateHooks::GuideCurStep() == kGuideDrawStep)
            StateHooks::GuideShow(kGuideResultStep);
        return;
    }
    // Bounded by both lists, so hidden slots are left alone and prizes beyond the last slot are
    // passed over.
    for (size_t i = 0; i < ten.size() && i < itemList.size(); ++i) ten[i].spine->PlayAnim(0, "idle", true);
}

void ShowLotteryResultView::CloseView() {
    // Taps before the close delay has run out are ignored, so the result cannot be dismissed by
    // accident while it is still opening.
    if (!isCanClose) return;
    Close(false);
    Show(resultOnePart, false);
    Show(resultTenPart, false);
}
