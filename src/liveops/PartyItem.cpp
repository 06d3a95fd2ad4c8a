/*
 * Builds a party entry and drives it from its table row and the live state in PartyProxy. SetData
 * fills what depends on the table alone, then calls Refresh, which picks the locked or open side
 * and works out who would join and for what reward. Update runs the countdown and refreshes when
 * it ends. A press on start goes through OnPartyBtnClick, perhaps by way of a confirm dialog, to
 * PartyStart, which pays and starts the party. The list of joining roles left by the last Refresh
 * is the one handed over at the start.
 */
#include "liveops/PartyItem.h"

#include <string>

#include "config/CfgManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/PartyCells.h"
#include "liveops/PartyProxy.h"
#include "progress/RandomEventProxy.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/ProgressBar.h"

namespace {

constexpr const char* kTextures = "Assets/AddressableAsset/Views/PartyView/Prefab/Texture/";
constexpr const char* kEventWarning = "当前存在未完成随机事件，继续进行派对会导致事件消失";

using ui::Show;

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

engine::Button* Btn(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                    engine::Color color, const std::string& caption, std::function<void()> fn) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, size, color, caption);
    b->onClick.AddListener(std::move(fn));
    return b;
}

}  // namespace

// Makes every part once, for both the locked and the open side, with a fixed number of condition
// rows, cost cells and marks. SetData and Refresh later show as many as the table fills, so no
// nodes are made or destroyed after this.
PartyItem* PartyItem::Create(engine::Node* parent, engine::Vec2 pos) {
    engine::Node* root = UILayout::Rect("PartyItem", parent, pos, {600, 330});
    auto* item = root->AddComponent<PartyItem>();
    UILayout::Panel("Bg", root, {0, 0}, {600, 330}, UILayout::kPanel)->SetRaycastTarget(false);
    item->TitleText = UILayout::Label("TitleText", root, {60, 130}, {400, 44}, "", 30);
    item->Icon = UILayout::Panel("Icon", root, {-220, 70}, {120, 120}, UILayout::kIcon);

    item->LockObj = UILayout::Rect("LockObj", root, {60, -30}, {460, 240});
    for (int i = 0; i < kConditionRows; ++i) {
        // Gives 80, 30 and -20 for the three rows, which keeps them above the jump button at -90.
        float y = 80.0f - 50.0f * static_cast<float>(i);
        item->UnlockIcon[static_cast<size_t>(i)] = UILayout::Panel("UnlockIcon" + std::to_string(i), item->LockObj,
                                                                   {-200, y}, {32, 32}, UILayout::kIcon);
        item->UnlockText[static_cast<size_t>(i)] =
            UILayout::Label("UnlockText" + std::to_string(i), item->LockObj, {20, y}, {380, 40}, "", 22);
    }
    Btn("btnJump", item->LockObj, {0, -90}, {180, 64}, UILayout::kTitleBar, "前往", [item] { item->OnJumpBtnClick(); });

    item->UnlockObj = UILayout::Rect("UnlockObj", root, {0, -20}, {600, 260});
    item->TimesText = UILayout::Label("TimesText", item->UnlockObj, {200, 150}, {160, 40}, "", 24);
    for (int j = 0; j < kCostCells; ++j) {
        engine::Node* cell = UILayout::Rect("Cost" + std::to_string(j), item->UnlockObj,
                                            {-60.0f + 130.0f * static_cast<float>(j), 80}, {120, 50});
        auto* cost = cell->AddComponent<PartyCostItem>();
        cost->Icon = UILayout::Panel("Icon", cell, {-35, 0}, {40, 40}, UILayout::kIcon);
        cost->NumText = UILayout::Label("NumText", cell, {25, 0}, {80, 40}, "", 22);
        item->CostList[static_cast<size_t>(j)] = cost;
    }
    UILayout::Label("RewardCaption", item->UnlockObj, {-230, -30}, {100, 40}, "奖励", 24);
    item->RewardIcon = UILayout::Panel("RewardIcon", item->UnlockObj, {-160, -30}, {60, 60}, UILayout::kIcon);
    item->RewardNum = UILayout::Label("RewardNum", item->UnlockObj, {-90, -30}, {90, 40}, "", 24);
    item->PGText = UILayout::Label("PGText", item->UnlockObj, {60, 20}, {260, 36}, "", 22);
    item->ScrollBar = UILayout::Bar("ScrollBar", item->UnlockObj, {60, -10}, {kPgBarLength, 16}, ProgressBarMode::FILLED);
    for (int i = 0; i < kMarks; ++i) {
        // A child of the bar, so the x that SetData works out is measured along the bar itself.
        engine::Node* mark = UILayout::Rect("PGItem" + std::to_string(i), item->ScrollBar->node(), {0, -30}, {50, 60});
        auto* pg = mark->AddComponent<PartyPGItem>();
        pg->HeadIcon = UILayout::Panel("HeadIcon", mark, {0, 6}, {36, 36}, UILayout::kIcon);
        pg->NumText = UILayout::Label("NumText", mark, {0, -24}, {60, 24}, "", 18);
        item->GPItemList[static_cast<size_t>(i)] = pg;
    }
    item->StartBtnObj = Btn("StartBtnObj", item->UnlockObj, {180, -90}, {200, 70}, UILayout::kConfirm, "举行聚会",
                            [item] { item->OnPartyBtnClick(); })->node();
    // The countdown, the end note and the start button share one spot. Refresh keeps exactly one
    // of them on show for an open party.
    item->CDObj = UILayout::Rect("CDObj", item->UnlockObj, {180, -90}, {200, 70});
    item->CDText = UILayout::Label("CDText", item->CDObj, {0, 0}, {200, 50}, "", 28);
    item->TimeEndObj = UILayout::Rect("TimeEndObj", item->UnlockObj, {180, -90}, {220, 70});
    UILayout::Label("Text", item->TimeEndObj, {0, 0}, {220, 50}, "今日次数已用完", 24);
    return item;
}

void PartyItem::SetData(int partyId) {
    _id = partyId;
    _cfg = CfgManager::GetCfg<PartyCfg>(partyId, false);
    // With _cfg null, the other methods that need the row return early, so an unknown id leaves
    // the entry inert.
    if (!_cfg) return;
    SetText(TitleText, CfgManager::GetLanguage(_cfg->Name));
    UIHelper::SetImage(Icon, kTextures + _cfg->PartyIcon);
    const std::vector<int>& v1 = _cfg->ShowValue1;
    // ShowValue1 holds the floor first and then the mark values, the last of which is also the
    // full length of the bar.
    SetText(PGText, (v1.empty() ? "" : std::to_string(v1[0])) + "层完成度");
    for (size_t i = 0; i < GPItemList.size(); ++i) {
        // Mark i needs a role at ShowValue2[i] and a value at ShowValue1[i + 1]. The size test
        // comes before back(), which must not be called on an empty list, and the test above 0
        // guards the division below.
        bool shown = i < _cfg->ShowValue2.size() && i + 1 < v1.size() && v1.back() > 0;
        Show(GPItemList[i]->node(), shown);
        if (!shown) continue;
        GPItemList[i]->SetData(_cfg->ShowValue2[i], v1[i + 1]);
        // Maps a value to the bar, whose centre is 0. With ShowValue1 of 3, 20, 50, 80 the first
        // mark is at 20 / 80 * 260 - 130 = -65, and the last at 130, the right end.
        float x = static_cast<float>(v1[i + 1]) / static_cast<float>(v1.back()) * kPgBarLength - kPgBarLength / 2;
        GPItemList[i]->node()->rectTransform()->SetAnchoredPosition({x, -30});
    }
    const ConsumeCfg* cost = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(_cfg->PartyConsume, 1, false);
    for (size_t j = 0; j < CostList.size(); ++j) {
        // The three lists run in parallel, so a cell is shown only where all three have an entry.
        // The tests also keep the indexing below in range.
        bool shown = cost && j < cost->consumeType.size() && j < cost->itemId.size() && j < cost->consumeNumber.size();
        Show(CostList[j]->node(), shown);
        if (shown) CostList[j]->SetData(cost->consumeType[j], cost->itemId[j], cost->consumeNumber[j]);
    }
    Refresh();
}

void PartyItem::OnEnable() {
    // An enable before SetData has no row to show. Later ones catch up with what changed while the
    // entry was hidden.
    if (_cfg) Refresh();
}

void PartyItem::Refresh() {
    if (!_cfg) return;
    bool open = CommonProxy::CheckLimit(_cfg->OpenLimit);
    Show(UnlockObj, open);
    Show(LockObj, !open);
    if (!open) {
        std::vector<std::string> texts = CfgManager::GetLanguagesByLimitId(_cfg->OpenLimit);
        std::vector<bool> pass = CommonProxy::GetCheckLimitResule(_cfg->OpenLimit);
        for (size_t i = 0; i < UnlockText.size(); ++i) {
            bool shown = i < texts.size();
            Show(UnlockText[i]->node(), shown);
            Show(UnlockIcon[i]->node(), shown);
            if (!shown) continue;
            // A condition without a result counts as unmet.
            bool ok = i < pass.size() && pass[i];
            UnlockText[i]->SetText(texts[i]);
            UnlockText[i]->SetColor(UIHelper::LimitTextColor[ok ? 0 : 1]);
            UIHelper::SetImage(UnlockIcon[i], std::string(kTextures) + (ok ? "pd_unlock" : "pd_lockicon"));
        }
    } else {
        int left = PartyProxy::GetLeftTimes(_id);
        SetText(TimesText, "(" + std::to_string(left) + "/" + std::to_string(_cfg->DayTimes) + ")");
        // Needs time left as well as the id, so a party whose countdown has reached 0 no longer
        // counts as running here.
        bool running = PartyProxy::RuningId() == _id && PartyProxy::RuningCD() > 0;
        Show(CDObj, running);
        if (running) SetText(CDText, TimeHelper::GetFormatTime(PartyProxy::RuningCD()));
        // Having no times left doesn't hide a running countdown: the last party of the day still
        // shows its time.
        Show(TimeEndObj, !running && left <= 0);
        Show(StartBtnObj, !running && left > 0);
        const std::vector<int>& v1 = _cfg->ShowValue1;
        // Puts the progress on the same scale as the marks: 0.4 becomes 40, and with a last value
        // of 80 the bar gets 0.5.
        if (ScrollBar && !v1.empty() && v1.back() > 0)
            ScrollBar->SetProgress(HouseProxy::GetFloorProgress(v1[0]) * 100.0f / static_cast<float>(v1.back()));
    }
    // Rebuilt for locked parties too. Role i joins when limit i passes, and a role without a
    // matching limit is left out.
    _joinRole.clear();
    for (size_t i = 0; i < _cfg->RoleId.size() && i < _cfg->RoleLimit.size(); ++i)
        if (CommonProxy::CheckLimit(_cfg->RoleLimit[i])) _joinRole.push_back(_cfg->RoleId[i]);
    // The reward depends on how many roles join: if two of three pass their limits, the row for 2
    // is read. Without such a row the icon and number stay as they were.
    const DropCfg* drop = CfgManager::GetCfgByUniqueKey<DropCfg>(_cfg->PartyDrop, static_cast<int>(_joinRole.size()), false);
    const ItemCfg* first = drop && !drop->value1.empty() ? CfgManager::GetCfg<ItemCfg>(drop->value1[0], false) : nullptr;
    if (first && !drop->value2.empty()) {
        UIHelper::SetImage(RewardIcon, std::string(UIHelper::ItemIconPath) + first->itemIcon);
        SetText(RewardNum, std::to_string(drop->value2[0]));
    }
}

void PartyItem::Update() {
    // The countdown node's own active flag, set by Refresh, serves as the sign that this party is
    // running.
    if (!CDObj || !CDObj->activeSelf()) return;
    SetText(CDText, TimeHelper::GetFormatTime(PartyProxy::RuningCD()));
    // For an open party this Refresh hides CDObj, so the next frame returns at the test above.
    if (PartyProxy::RuningCD() <= 0) Refresh();
}

void PartyItem::OnPartyBtnClick() {
    // A press on the party already running is ignored without a word, while another party's run
    // gives the busy toast. Id 0 means that none is running.
    if (!_cfg || PartyProxy::RuningId() == _id) return;
    if (PartyProxy::RuningId() != 0) {
        ToastManager::ShowToast(kBusyToast, ToastEnum::Tips);
        return;
    }
    // The times are tested first, so with none left the cost check isn't made at all.
    if (PartyProxy::GetLeftTimes(_id) <= 0 || !CommonProxy::CheckConsumeEnough(_cfg->PartyConsume, 1, true)) return;
    // Looks at all the party's roles, not just those who would join. The first one with an event
    // opens the dialog and ends the method, so one press asks once.
    for (int role : _cfg->RoleId) {
        if (!RandomEventProxy::FindRoleIDInRandomEventData(role)) continue;
        ViewManager::OpenView(ViewType::CommonTipsView,
                              {std::string(kEventWarning), ViewAction([this] { PartyStart(); }),
                               ViewAction([this] { PartyCancel(); }), ViewAction{}, 0, std::string("举行聚会"),
                               std::string("前往事件")});
        return;
    }
    PartyStart();
}

// Reached directly or later from the dialog. The state may have changed while the dialog was open,
// so the running party and the right to start are tested again.
void PartyItem::PartyStart() {
    // A second confirm, or a party whose rows are missing, takes nothing.
    if (!_cfg || PartyProxy::RuningId() != 0 || !PartyProxy::CanStart(_id)) return;
    // Payment comes last of the tests and before the start: a refused start costs nothing, and a
    // failed payment starts nothing.
    if (!CommonProxy::CheckAndConsume(_cfg->PartyConsume, 1, true)) return;
    // The roles are those of the last Refresh, the same list whose size chose the reward on show.
    PartyProxy::Start(_id, _joinRole);
    Refresh();
}

// The dialog's other choice. No party has started and nothing was paid by then, so there is
// nothing to undo, and it just leads to the event list.
void PartyItem::PartyCancel() {
    ViewManager::JumpToView("RandomEventListView", {});
}

// Works only while the locked side is on show, and leads to the first unmet of two conditions.
void PartyItem::OnJumpBtnClick() {
    if (!_cfg || !LockObj || !LockObj->activeSelf()) return;
    const LimitCfg* limit = CfgManager::GetCfg<LimitCfg>(_cfg->OpenLimit, false);
    std::vector<bool> pass = CommonProxy::GetCheckLimitResule(_cfg->OpenLimit);
    if (!limit) return;
    // Missing results count as unmet: an empty list leads to link 1, and a single passed result
    // leads to link 2.
    bool first = !pass.empty() && pass[0], second = pass.size() > 1 && pass[1];
    if (first && second) return;
    if (!first) {
        ViewManager::JumpToView(limit->linkType1, limit->linkValue1);
    } else {
        ViewManager::JumpToView(limit->linkType2, limit->linkValue2);
    }
}
