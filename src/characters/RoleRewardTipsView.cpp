/*
 * Lists the banks of the unlocked characters as cells cloned from a template, and pays them out
 * one by one. OnOpen builds roleItemList, and button handlers, video callbacks and the shrink
 * animation all refer to a cell by its index there, so entries are not removed or reordered until
 * the next opening. The texts are refreshed by a repeating schedule and by the RefreshRoleReward
 * event. A claim marks its cell, pays, restarts the bank and starts the shrinking; HideCell then
 * decides whether the window closes.
 */
#include "characters/RoleRewardTipsView.h"

#include <cmath>
#include <string>

#include "characters/CharactersTexts.h"
#include "characters/CharactersUi.h"
#include "characters/RoleRewardProxy.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "state/CommonProxy.h"
#include "state/ItemType.h"
#include "state/RoleProxy.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

using namespace CharactersUi;

namespace {

constexpr const char* kRoleIconFolder = "Assets/AddressableAsset/Views/Common/Icon/Role/";
constexpr const char* kTitleFolder = "Assets/AddressableAsset/Views/EventTalkView/Prefab/Textures/";

// Serves both the text and the payment, so the two use one formula: multiple 4 at 50 each gives
// 200. It is 0 for a role without an entry or a tier.
int Amount(int roleId) {
    return RoleRewardProxy::GetRoleMult(roleId) * RoleRewardProxy::GetRewardNum(roleId);
}

}  // namespace

void RoleRewardTipsView::Bind() {
    roleContent = BindNode("Bg/roleContent");
    roleItem = BindNode("Bg/roleItem");
    imageNull = BindNode("Bg/imageNull");
    OnClick(BindNode("Bg/btnClose"), [this] { Close(false); });
    // The template sits beside roleContent, not inside it, so clearing the content in OnOpen does
    // not destroy it.
    SetActive(roleItem, false);
}

void RoleRewardTipsView::OnEnable() {
    BaseView::OnEnable();
    // The owner and name form the key that OnDisable uses to remove the listener, so both places
    // must keep the same text.
    ListenerManager::Add(GEventType::RefreshRoleReward,
                         {{this, "RoleRewardTipsView::RefreshCells"}, [this](const EventArgs&) { RefreshCells(); }});
}

// Also stops the schedule started in OnOpen, whose callback would otherwise keep running on a
// closed window.
void RoleRewardTipsView::OnDisable() {
    ListenerManager::Remove(GEventType::RefreshRoleReward, CallbackKey{this, "RoleRewardTipsView::RefreshCells"});
    ScheduleHelper::UnScheduleOwner(this);
}

void RoleRewardTipsView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    if (roleContent)
        for (engine::Node* c : roleContent->children()) engine::Node::Destroy(c);
    // The old entries point at the nodes just destroyed, so they must go before anything reads the
    // list again.
    roleItemList.clear();
    SetActive(imageNull, false);
    if (!roleContent || !roleItem) return;
    for (const RoleRewardCfg* cfg : CfgManager::GetCfgList<RoleRewardCfg>()) {
        if (!RoleProxy::IsNpcUnlock(cfg->RoleId)) continue;
        // Locked roles are skipped, so this is a position in the list and not role id - 1. It
        // stays valid because the cell is appended at the end of this pass.
        size_t index = roleItemList.size();
        engine::Node* n = engine::Node::Instantiate(*roleItem, roleContent);
        n->SetName("RoleItem" + std::to_string(index));
        // The clone comes from an inactive template and has to be switched on.
        n->SetActive(true);
        n->transform()->SetLocalScale({1, 1, 1});
        // Cells sit at y 240, 110, -20 and so on: a step of 130 for a height of 120.
        n->rectTransform()->SetAnchoredPosition({0, 240.0f - 130 * static_cast<float>(index)});
        RoleItem cell{n, cfg, nullptr, nullptr, nullptr, nullptr, false};
        // A child that is not found leaves its pointer null; the uses of the two buttons check for
        // that.
        if (auto* t = n->FindChild("textGold")) cell.textGold = t->GetComponent<engine::Text>();
        if (auto* t = n->FindChild("textTime")) cell.textTime = t->GetComponent<engine::Text>();
        if (auto* b = n->FindChild("btnGot")) cell.btnGot = b->GetComponent<engine::Button>();
        if (auto* b = n->FindChild("btnVideo")) cell.btnVideo = b->GetComponent<engine::Button>();
        const RoleCfg* role = CfgManager::GetCfg<RoleCfg>(cfg->RoleId, false);
        if (auto* img = n->FindChild("imageIcon"); img && role)
            UIHelper::SetImage(img->GetComponent<engine::Image>(), kRoleIconFolder + role->RoleIcon + ".png");
        if (auto* img = n->FindChild("imageName"))
            UIHelper::SetImage(img->GetComponent<engine::Image>(), kTitleFolder + cfg->Title + ".png");
        // The handlers keep the index, not a pointer to the cell, because later push_back calls
        // can move the vector's elements.
        if (cell.btnGot) cell.btnGot->onClick.AddListener([this, index] { GetMoney(index, 1); });
        if (cell.btnVideo) cell.btnVideo->onClick.AddListener([this, index] { OnVideoClick(index); });
        roleItemList.push_back(cell);
    }
    // Fills the texts at once, so the new cells do not wait for the schedule's first run.
    RefreshCells();
    ScheduleHelper::Schedule({this, "RoleRewardTipsView::RefreshCells"}, [this] { RefreshCells(); }, 1,
                             ScheduleHelper::Repeatforever, 1);
}

void RoleRewardTipsView::RefreshCells() {
    for (RoleItem& c : roleItemList) {
        // A claimed cell keeps its last text while it shrinks; otherwise it would switch to the
        // bank that the claim has just emptied.
        if (c.claimed) continue;
        SetText(c.textGold, std::to_string(Amount(c.cfg->RoleId)));
        auto seconds = static_cast<int>(std::trunc(RoleRewardProxy::GetTotalRewardTime(c.cfg->RoleId)));
        SetText(c.textTime, TimeHelper::GetFormatTime(seconds));
    }
}

// The index and the mark are checked here even for calls from OnVideoClick, since the cell may
// have been claimed while the video ran. The mark is set before paying, so a repeated call cannot
// pay twice. A video claim on multiple 4 at 50 pays 2 * 200 = 400.
void RoleRewardTipsView::GetMoney(size_t index, int mult) {
    if (index >= roleItemList.size() || roleItemList[index].claimed) return;
    RoleItem& c = roleItemList[index];
    c.claimed = true;
    // What the bank holds now: a cell filled less than a second ago pays it too.
    CommonProxy::AddCoin(static_cast<int>(CoinType::Money), mult * Amount(c.cfg->RoleId));
    if (c.btnGot) c.btnGot->SetInteractable(false);
    if (c.btnVideo) c.btnVideo->SetInteractable(false);
    // Has to follow the payment: it sets the multiple to 0, and Amount would then give 0.
    RoleRewardProxy::RefrewhRoleStartTime(c.cfg->RoleId);
    RoleRewardProxy::SetTheLastRewardTime();
    // Listeners receive the position of the cell in this list, not the role id.
    ListenerManager::Trigger(GEventType::RefreshRoleRewardTipsView, {static_cast<int>(index)});
    // The cell stays active until the shrinking ends, and HideCell relies on that. The handle
    // covers a window that is gone before the animation completes.
    engine::NodeTweens::Scale(c.node->transform(), 0, kShrinkSeconds)
        ->SetEase(engine::Ease::OutSine)
        .OnComplete([self = engine::Handle<RoleRewardTipsView>(this), index] {
            if (self) self->HideCell(index);
        });
}

// Refuses a claimed cell before a video is started for it.
void RoleRewardTipsView::OnVideoClick(size_t index) {
    if (index >= roleItemList.size() || roleItemList[index].claimed) return;
    Platform::CreateRewardVideo(
        [self = engine::Handle<RoleRewardTipsView>(this), index](bool watched) {
            if (watched && self) self->GetMoney(index, 2);
        },
        VideoPlacements::None);
}

void RoleRewardTipsView::HideCell(size_t index) {
    if (index < roleItemList.size()) SetActive(roleItemList[index].node, false);
    // A cell that is still shrinking counts as active and keeps the window open. If two are
    // claimed in quick succession, the one that finishes last closes it.
    for (const RoleItem& c : roleItemList)
        if (c.node && c.node->activeSelf()) return;
    SetActive(imageNull, true);
    Close(false);
}

void RoleRewardTipsView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<RoleRewardTipsView>();
    engine::Vec2 size{640, 900};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, false);
    UILayout::Label("Title", bg, {0, 400}, {400, 60}, CfgManager::GetLanguage(CharactersTexts::kClaimListTitle), 36);
    UILayout::Rect("roleContent", bg, {0, 0}, {600, 760});
    // Its child names are the ones OnOpen looks up in each clone, so renaming one here leaves that
    // part of the cell unfilled.
    engine::Node* item = UILayout::Panel("roleItem", bg, {0, 0}, {580, 120}, UILayout::kIcon)->node();
    UILayout::Panel("imageIcon", item, {-230, 0}, {90, 90}, UILayout::kPanel);
    UILayout::Panel("imageName", item, {-110, 30}, {140, 40}, UILayout::kTitleBar);
    UILayout::Label("textGold", item, {-110, -20}, {140, 40}, "", 26);
    UILayout::Label("textTime", item, {30, 0}, {140, 40}, "", 24);
    // The two buttons are stacked on the right, at y 24 and -30 with a height of 50, which leaves
    // a gap of 4.
    UILayout::MakeButton("btnGot", item, {170, 24}, {130, 50}, UILayout::kConfirm,
                         CfgManager::GetLanguage(CharactersTexts::kClaim));
    UILayout::MakeButton("btnVideo", item, {170, -30}, {130, 50}, UILayout::kVideo,
                         CfgManager::GetLanguage(CharactersTexts::kClaimTwice));
    engine::Node* empty = UILayout::Label("imageNull", bg, {0, 0}, {400, 60},
                                          CfgManager::GetLanguage(CharactersTexts::kNothingToClaim), 28)->node();
    // Hidden from the start; HideCell shows it once no active cell is left.
    empty->SetActive(false);
    PopupLayout::CloseButton(bg, size);
}
