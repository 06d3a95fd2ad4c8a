/*
 * Fills one course card and passes its start button on to the promote model. SetUI stores the
 * course and runs the refreshes; the lock state then lives in the activity of lockMask, and the
 * affordability in isCanConsume. RefreshConsumeData rebuilds the costs as a whole, and runs again
 * on RoleAttChange and shortly after a press. The card itself pays nothing: OnItemClick calls
 * UpgradeProxy::BeginUpgrade, which does its own checks.
 */
#include "jobs/UpgradeItem.h"

#include <cmath>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/ConsumeItem.h"
#include "jobs/UpgradeProxy.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/LockEnum.h"
#include "state/RoleProxy.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"

namespace {
// These must agree with the values in the consumeType column and with kConsumeCoin, kConsumeAtt
// and kConsumeItem in UpgradeProxy.cpp, which pays by the same kinds.
constexpr int kCoin = 1, kAtt = 2, kItem = 3;
constexpr engine::Color kOutlineOn{197 / 255.0f, 101 / 255.0f, 12 / 255.0f, 1};
constexpr engine::Color kOutlineOff{75 / 255.0f, 75 / 255.0f, 75 / 255.0f, 1};
}  // namespace

void UpgradeItem::OnEnable() {
    ListenerManager::Add(
        GEventType::RoleAttChange,
        {{this, "UpgradeItem::RefreshConsumeData"}, [this](const EventArgs&) { RefreshConsumeData(); }},
        this);
    ListenerManager::Add(GEventType::UpgradeEnd, {{this, "UpgradeItem::UpgradeEnd"}, [](const EventArgs&) {}},
                         this);
}

void UpgradeItem::OnDisable() {
    ListenerManager::RemoveAll(this);
}

void UpgradeItem::OnDestroy() {
    ListenerManager::RemoveAll(this);
    // The refresh scheduled by OnItemClick captures this, so it must be cancelled before the card
    // goes.
    ScheduleHelper::UnScheduleOwner(this);
}

void UpgradeItem::SetUI(const PromoteCfg& cfg, int index) {
    // The address is kept, not a copy, so the config row has to outlive the card. Both fields are
    // set first because the refreshes below read them.
    proData = &cfg;
    curIndex = index;
    UIHelper::SetImage(icon, UIHelper::UpgradeIconPath + cfg.Icon, false);
    UIHelper::SetImage(lockIcon, UIHelper::UpgradeIconPath + cfg.LockIcon, false);
    RefreshUnlock();
    if (textTime) textTime->SetText(std::to_string(cfg.Time) + "s");
    if (textName) textName->SetText(CfgManager::GetLanguage(cfg.Name));
    RefreshConsumeData();
    RefreshRewardData();
    if (cfg.Id == kGuideCourse && GuideBtnCtl) {
        GuideBtnCtl->DoMark(42200);
        GuideBtnCtl->DoMark(44200);
    }
}

bool UpgradeItem::IsLocked() const {
    // The mask's activity is the only record of the lock, so the answer is current only after
    // RefreshUnlock; a card without a mask counts as open.
    return lockMask && lockMask->activeSelf();
}

void UpgradeItem::RefreshUnlock() {
    unlockIndex = UpgradeProxy::GetUnlockIndex();
    if (!proData) return;
    // A course without a limit is open at once. Otherwise its floor must be open, and a floor with
    // no info keeps the card locked.
    bool open = proData->Limit == 0;
    if (!open) {
        int f = UpgradeProxy::LockFloor(*proData);
        const LimitCfg* limit = CfgManager::GetCfg<LimitCfg>(proData->Limit);
        std::string floorName = "楼层" + std::to_string(f);
        if (textUnlock && limit && !limit->limitDesc.empty())
            textUnlock->SetText(
                TextFormat::Format(CfgManager::GetLanguage(limit->limitDesc[0]), {floorName}));
        if (textUnlockNum) textUnlockNum->SetText(std::to_string(f));
        const FloorInfo* floor = HouseProxy::GetFloorInfo(f);
        open = floor && floor->LockState == static_cast<int>(LockEnum::Open);
    }
    if (lockMask) lockMask->SetActive(!open);
    if (openPart) openPart->SetActive(open);
    if (open) return;
    if (hintObj) hintObj->SetActive(false);
    // With unlockIndex 2, card 3 shows its name and card 4 the hidden one; with no open course the
    // index is -1, so card 0 is named. This works only if curIndex is the course's position in the
    // list UpgradeProxy counts through.
    if (textUnlockName)
        textUnlockName->SetText(curIndex == unlockIndex + 1 ? CfgManager::GetLanguage(proData->Name)
                                                            : kHiddenName);
}

void UpgradeItem::RefreshConsumeData() {
    // JudgeIsCanUpgrade only ever lowers this flag, so it must be raised here first, or one
    // shortage would keep the button grey for good.
    isCanConsume = true;
    consumeType.clear();
    consumeItemIdList.clear();
    consumeNumList.clear();
    lessIndex.clear();
    const ConsumeCfg* cost =
        proData ? CfgManager::GetCfgByUniqueKey<ConsumeCfg>(proData->Consume, 1) : nullptr;
    if (cost) {
        // The three columns are read in parallel, so they are cut to the shortest: lengths 3, 3
        // and 2 give two costs.
        size_t n = std::min({cost->consumeType.size(), cost->itemId.size(), cost->consumeNumber.size()});
        consumeType.assign(cost->consumeType.begin(), cost->consumeType.begin() + static_cast<long>(n));
        consumeItemIdList.assign(cost->itemId.begin(), cost->itemId.begin() + static_cast<long>(n));
        consumeNumList.assign(cost->consumeNumber.begin(),
                              cost->consumeNumber.begin() + static_cast<long>(n));
    }
    // Cells are created once and reused, so repeated refreshes do not pile up nodes under
    // consumeParent.
    if (createItemList.empty() && consumeParent)
        for (size_t i = 0; i < consumeType.size(); ++i)
            createItemList.push_back(ConsumeItem::Create(consumeParent, static_cast<int>(i)));
    for (size_t i = 0; i < consumeType.size() && i < createItemList.size(); ++i) {
        std::string text = std::to_string(consumeNumList[i]);
        if (!JudgeIsCanUpgrade(consumeType[i], consumeItemIdList[i], consumeNumList[i])) {
            lessIndex.push_back(static_cast<int>(i));
            text = TextFormat::Format(kShortFormat, {text});
        }
        createItemList[i]->SetUI(consumeType[i], consumeItemIdList[i], text);
    }
    // This comes after the loop because the button's look depends on the result of all the costs
    // tested there.
    InitUnlockUI();
}

// The held quantity: money or diamonds cut to a whole number (any other coin id holds 0), the role
// attribute, or the inventory count.
bool UpgradeItem::JudgeIsCanUpgrade(int type, int itemId, int consumeNum) {
    // Besides answering, the method clears isCanConsume on a shortage, so a call from elsewhere
    // can change the button's next look. Money of 99.7 counts as 99 and is short for a cost of
    // 100. An unknown type holds 0 and is short for any cost above 0.
    double held = 0;
    if (type == kCoin) {
        const UserData& d = PlayerPrefsManager::userData;
        held = itemId == 1 ? std::floor(d.money) : itemId == 2 ? std::floor(d.diamond) : 0;
    } else if (type == kAtt) {
        held = RoleProxy::GetAtt(AttOf(itemId));
    } else if (type == kItem) {
        held = ItemProxy::GetItemNum(itemId);
    }
    bool enough = held >= consumeNum;
    if (!enough) isCanConsume = false;
    return enough;
}

// Only the look changes here. OnItemClick does not test isCanConsume, so a press with a cost short
// still reaches BeginUpgrade, which checks the cost itself.
void UpgradeItem::InitUnlockUI() {
    UIHelper::ImageSetGray(toWorkBT, !isCanConsume);
    for (engine::Text* t : buttonTexts)
        if (auto* o = t->node()->GetComponent<engine::Outline>())
            o->SetEffectColor(isCanConsume ? kOutlineOn : kOutlineOff);
}

void UpgradeItem::RefreshRewardData() {
    if (!proData || proData->BaseReward.empty() || !textReward) return;
    // Only the first reward pool is shown, as its base amount. When the course ends,
    // UpgradeProxy::RefreshEndUI asks the pools again and applies the promote bonus through
    // EndAmount, so the granted amount can differ.
    const DropCfg* row = CommonProxy::GetDropCfgFromPool(proData->BaseReward[0]);
    textReward->SetText(row && !row->value2.empty() ? std::to_string(row->value2[0]) : "0");
}

void UpgradeItem::OnItemClick() {
    if (!proData || IsLocked()) return;
    UpgradeProxy::BeginUpgrade(proData->Id);
    // BeginUpgrade pays inside a callback it gives to CheckPopMoonWin, so the cost may not be
    // taken yet when it returns; the delayed refresh picks up the new holdings.
    ScheduleHelper::ScheduleOnce(
        {this, "UpgradeItem::RefreshConsumeData"}, [this] { RefreshConsumeData(); }, 1);
}

UpgradeItem* UpgradeItem::Create(engine::Node* parent, int index) {
    const engine::Vec2 size{660, 118};
    // Cards run downwards from kFirstY: index 0 is at 205, 1 at 81 and 2 at -43. The pitch of 124
    // leaves 6 between cards 118 high.
    engine::Node* n = UILayout::Rect("UpgradeItem" + std::to_string(index), parent,
                                     {0, kFirstY - kPitch * static_cast<float>(index)}, size);
    auto* card = n->AddComponent<UpgradeItem>();
    UILayout::Panel("Bg", n, {0, 0}, size, UILayout::kPanel);
    engine::Node* open = UILayout::Rect("Open", n, {0, 0}, size);
    card->openPart = open;
    card->icon = UILayout::Panel("Icon", open, {-270, 0}, {90, 90}, UILayout::kIcon);
    card->hintObj = UILayout::Rect("Hint", open, {-270, 45}, {90, 24});
    card->textName = UILayout::Label("NameText", open, {-110, 32}, {200, 36}, "", 28);
    card->textTime = UILayout::Label("TimeText", open, {-110, -4}, {200, 30}, "", 22);
    card->textReward = UILayout::Label("RewardText", open, {-110, -36}, {200, 30}, "", 22);
    card->consumeParent = UILayout::Rect("Consumes", open, {130, 32}, {330, 40});
    engine::Button* btn =
        UILayout::MakeButton("toWorkBT", open, {200, -26}, {170, 56}, UILayout::kConfirm, "开始");
    card->toWorkBT = btn->node()->GetComponent<engine::Image>();
    if (engine::Node* caption = btn->node()->Find("Text")) {
        if (auto* t = caption->GetComponent<engine::Text>()) {
            // InitUnlockUI recolours this outline, so a caption without one would not change with
            // affordability.
            t->node()->AddComponent<engine::Outline>();
            card->buttonTexts.push_back(t);
        }
    }
    // The button is a descendant of the card's own node, so the plain pointer goes away together
    // with its listener.
    btn->onClick.AddListener([card] { card->OnItemClick(); });
    // The same two steps are marked in SetUI when the card shows kGuideCourse, so the numbers have
    // to be changed in both places.
    card->GuideBtnCtl = GuideBtn::Attach(*btn->node(), {42200, 44200}, false);
    engine::Node* mask = UILayout::Rect("Mask", n, {0, 0}, size);
    card->lockMask = mask;
    UILayout::Panel("MaskBg", mask, {0, 0}, size, {0.3f, 0.3f, 0.3f, 0.85f});
    card->lockIcon = UILayout::Panel("LockIcon", mask, {-270, 0}, {90, 90}, UILayout::kIcon);
    card->textUnlockName = UILayout::Label("textUnlockName", mask, {-40, 22}, {300, 36}, "", 28);
    card->textUnlock = UILayout::Label("textUnlock", mask, {-40, -22}, {400, 32}, "", 22);
    card->textUnlockNum = UILayout::Label("textUnlockNum", mask, {250, 0}, {80, 60}, "", 40);
    // The card starts as unlocked; RefreshUnlock, run by SetUI, then decides between the mask and
    // the open part.
    mask->SetActive(false);
    return card;
}
