/*
 * Fills the reward popup of one character and pays out its bank. OnOpen resolves the config row,
 * the tier's drop row and the banked multiple into members, and the claim later pays from those
 * same members, so what is paid follows from what the cells show. Both ways to claim end in
 * GetBenefit: the plain button with 1, a watched video with 2. The node names given in BuildLayout
 * are the paths that Bind looks up, so the two have to change together.
 */
#include "characters/PlacedRewardView.h"

#include <cmath>
#include <string>

#include "characters/CharactersTexts.h"
#include "characters/CharactersUi.h"
#include "characters/PartnerRewardText.h"
#include "characters/RoleRewardProxy.h"
#include "config/CfgManager.h"
#include "core/platform/Platform.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "state/CommonProxy.h"
#include "state/EconomyTypes.h"
#include "state/ItemType.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"

using namespace CharactersUi;

namespace {

constexpr const char* kIconFolder = "Assets/AddressableAsset/Views/Common/Icon/Item/";

}  // namespace

void PlacedRewardView::Bind() {
    for (int i = 0; i < kCells; ++i) {
        std::string p = "Bg/currentPart/RewardItem" + std::to_string(i);
        Cell c;
        c.node = BindNode(p);
        c.imageIcon = BindComponent<engine::Image>(p + "/imageIcon");
        c.textNum = BindComponent<engine::Text>(p + "/textNum");
        c.textName = BindComponent<engine::Text>(p + "/textName");
        // Cells are added in index order, so rewardItemList[i] later shows entry i of the drop
        // row.
        rewardItemList.push_back(c);
    }
    textTime = BindComponent<engine::Text>("Bg/textTime");
    nextPart = BindNode("Bg/nextPart");
    imageArrow = BindNode("Bg/imageArrow");
    textPreviewTile = BindComponent<engine::Text>("Bg/textPreviewTile");
    currentMaxReward = BindComponent<engine::Text>("Bg/currentPart/currentMaxReward");
    nextMaxReward = BindComponent<engine::Text>("Bg/nextPart/nextMaxReward");
    btnVideo = BindNode("Bg/btnVideo");
    OnClick(BindNode("Bg/btnGet"), [this] { GetBenefit(1); });
    OnClick(btnVideo, [this] { OnVideoClick(); });
    OnClick(BindNode("Bg/btnClose"), [this] { Close(false); });
}

void PlacedRewardView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // State of an earlier opening is cleared here; otherwise a past claim would block this one,
    // and an old drop row could be paid for a new character.
    claimed_ = false;
    roleId = ViewIntArg(data, 0).value_or(0);
    roleCfg = RoleRewardProxy::GetRow(roleId);
    dropCfg = nullptr;
    // The multiple of a full bank, used for the two maximum texts. A CumulativeTime of 7200 with a
    // TimeInterval of 600 gives 12.
    int most = RoleRewardProxy::GetMuxMultById(roleId);
    totalRewardMult = RoleRewardProxy::GetRoleMult(roleId);
    isMax = PartnerRewardText::IsLastTier(roleId);
    SetText(textPreviewTile, PartnerRewardText::PlacedPreview(roleId));
    SetActive(imageArrow, !isMax);
    SetActive(nextPart, !isMax);

    int k = RoleRewardProxy::GetTier(roleId);
    // A tier of -1, or one past the end of SectionReward, leaves dropCfg null: the loop below then
    // hides the cells, and a claim closes the window without paying.
    if (roleCfg && k >= 0 && static_cast<size_t>(k) < roleCfg->SectionReward.size()) {
        // Checks the bound itself because it is also asked for tier k + 1, which may lie past the
        // last section.
        auto tierDrop = [&](size_t at) -> const DropCfg* {
            return at < roleCfg->SectionReward.size() ? CfgManager::GetCfgByUniqueKey<DropCfg>(roleCfg->SectionReward[at], 1)
                                                      : nullptr;
        };
        dropCfg = tierDrop(static_cast<size_t>(k));
        // Uses the first value2 entry, the same one GetRewardNum reads. With value2[0] at 50 and a
        // full multiple of 12 the text is 600.
        auto full = [most](const DropCfg* d) { return d && !d->value2.empty() ? d->value2[0] * most : 0; };
        SetText(currentMaxReward, std::to_string(full(dropCfg)));
        if (!isMax) SetText(nextMaxReward, std::to_string(full(tierDrop(static_cast<size_t>(k) + 1))));
    }
    for (size_t i = 0; i < rewardItemList.size(); ++i) {
        // The type, id and amount of an entry sit in three parallel lists, so a cell shows only if
        // all three reach its index.
        bool shown = dropCfg && i < dropCfg->dropType.size() && i < dropCfg->value1.size() && i < dropCfg->value2.size();
        SetActive(rewardItemList[i].node, shown);
        // The cell shows the banked amount, not the worth of one multiple: multiple 4 with a
        // value2 of 50 shows 200.
        if (shown) SetCell(rewardItemList[i], dropCfg->dropType[i], dropCfg->value1[i], totalRewardMult * dropCfg->value2[i]);
    }
    // The fraction of a second is dropped before the comparison below, so 1859.9 seconds still
    // hides the video button and 1860 shows it.
    auto seconds = static_cast<int>(std::trunc(RoleRewardProxy::GetTotalRewardTime(roleId)));
    SetText(textTime, TimeHelper::GetFormatTime(seconds));
    SetActive(btnVideo, seconds >= kVideoSeconds);
}

// What id refers to depends on dropType: an item row, an attribute type or a coin type. An unknown
// type empties the name and leaves the icon as it was.
void PlacedRewardView::SetCell(Cell& c, int dropType, int id, int amount) {
    SetText(c.textNum, std::to_string(amount));
    if (dropType == static_cast<int>(DropType::Item)) {
        // The row may be missing; then the icon stays untouched and the name is emptied.
        const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(id, false);
        if (c.imageIcon && item) UIHelper::SetImage(c.imageIcon, kIconFolder + item->itemIcon + ".png", false);
        SetText(c.textName, item ? CfgManager::GetLanguage(item->name) : "");
    } else if (dropType == static_cast<int>(DropType::Att)) {
        if (c.imageIcon) ImageExtensions::SetAttIconBgByType(c.imageIcon, id);
        SetText(c.textName, CfgManager::GetRoleAttLanguage(id));
    } else if (dropType == static_cast<int>(DropType::GameCoin)) {
        // Any coin id other than Money is drawn and named as diamonds.
        bool money = id == static_cast<int>(CoinType::Money);
        if (c.imageIcon) UIHelper::SetImage(c.imageIcon, std::string(kIconFolder) + (money ? "icon_gold" : "icon_diamond") + ".png");
        SetText(c.textName, CfgManager::GetLanguage(money ? CharactersTexts::kMoney : CharactersTexts::kDiamond));
    } else {
        SetText(c.textName, "");
    }
}

// The flag is set before anything is paid, so a second click or a late video callback returns at
// the first line. Without a config row the method returns before setting it, and the window stays
// open.
void PlacedRewardView::GetBenefit(int mult) {
    if (claimed_ || !roleCfg) return;
    claimed_ = true;
    // The factor is the claim's multiple times the banked one: a video claim (2) on a bank of 4
    // pays each entry 8 times.
    if (dropCfg) {
        // Every entry by its type; an entry of a type the grant path does not know is logged there.
        CommonProxy::GetDropItemFromDropCfg(dropCfg, static_cast<float>(mult) * static_cast<float>(totalRewardMult));
        // Emptying the bank belongs to the paid branch: a claim without a drop row leaves the
        // clock running. The second call restarts the idle time, which all characters share.
        RoleRewardProxy::RefrewhRoleStartTime(roleCfg->RoleId);
        RoleRewardProxy::SetTheLastRewardTime();
    }
    Close(false);
}

// The check here avoids starting a video for a bank already paid. GetBenefit checks again when the
// callback arrives, since the plain button may have been used meanwhile. The callback tests a
// handle because the window may be gone by then.
void PlacedRewardView::OnVideoClick() {
    if (claimed_) return;
    Platform::CreateRewardVideo(
        [self = engine::Handle<PlacedRewardView>(this)](bool watched) {
            if (watched && self) self->GetBenefit(2);
        },
        VideoPlacements::PlacedReward);
}

void PlacedRewardView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<PlacedRewardView>();
    engine::Vec2 size{640, 860};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, true);
    UILayout::Label("Title", bg, {0, 380}, {400, 60}, CfgManager::GetLanguage(CharactersTexts::kPartnerReward), 36);
    UILayout::Label("textTime", bg, {0, 300}, {400, 50}, "", 30);
    engine::Node* cur = UILayout::Panel("currentPart", bg, {-150, 60}, {260, 380}, UILayout::kIcon)->node();
    for (int i = 0; i < kCells; ++i) {
        // The rows sit at y 120, 20 and -80: a step of 100 for a height of 90 leaves a gap of 10.
        engine::Node* cell = UILayout::Rect("RewardItem" + std::to_string(i), cur, {0, 120.0f - 100 * i}, {240, 90});
        UILayout::Panel("imageIcon", cell, {-80, 0}, {70, 70}, UILayout::kPanel);
        UILayout::Label("textName", cell, {30, 18}, {150, 36}, "", 22);
        UILayout::Label("textNum", cell, {30, -18}, {150, 36}, "", 24);
    }
    UILayout::Label("currentMaxReward", cur, {0, -170}, {240, 40}, "", 26);
    UILayout::Panel("imageArrow", bg, {0, 60}, {40, 40}, UILayout::kTitleBar);
    engine::Node* next = UILayout::Panel("nextPart", bg, {150, 60}, {260, 380}, UILayout::kIcon)->node();
    UILayout::Label("nextMaxReward", next, {0, -170}, {240, 40}, "", 26);
    UILayout::Label("textPreviewTile", bg, {0, -200}, {560, 60}, "", 24);
    engine::Button* get = UILayout::MakeButton("btnGet", bg, {-130, -330}, {220, 80}, UILayout::kConfirm,
                                               CfgManager::GetLanguage(CharactersTexts::kClaim));
    GuideBtn::Attach(*get->node(), {71300}, true, true);
    UILayout::MakeButton("btnVideo", bg, {130, -330}, {220, 80}, UILayout::kVideo,
                         CfgManager::GetLanguage(CharactersTexts::kClaimTwice));
    PopupLayout::CloseButton(bg, size);
}
