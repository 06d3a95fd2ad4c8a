/*
 * Lets the player choose companions for a map, prices the trip and starts it. The tick marks
 * themselves hold the choice: a tap switches a tick, RefreshTeamData reads the ticks back into
 * teamIDList, ChangeDiscountInfo gets a discount for the first companion, and ChangeConsume turns
 * it into the cost. OnBeginTraveling relies on teamIDList and consume from that chain, so any
 * change to a tick must be followed by RefreshTeamData.
 */
#include "travel/TravelTeamSelectionView.h"

#include <cmath>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/AttType.h"
#include "state/RoleProxy.h"
#include "travel/NewTravelDataProxy.h"
#include "travel/TravelCellDataProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/ViewManager.h"

namespace {

using ui::Show;

// A role's favour is an ordinary attribute, numbered by the role id plus a fixed offset.
int Favor(int roleId) {
    return RoleProxy::GetAtt(static_cast<AttType>(roleId + TravelCellDataProxy::kFavorOffset));
}

}  // namespace

void TravelTeamSelectionView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    instance = this;  // the view manager keeps one window per type
    _started = false;
    mapID = ViewIntArg(data, 0).value_or(0);
    if (!CfgManager::GetCfg<TravelMapCfg>(mapID)) {
        Close(true);
        return;
    }
    if (travelInfoText)
        travelInfoText->SetText(TextFormat::Format("{0}\n{1}", {NewTravelDataProxy::GetMapName(mapID),
                                                                NewTravelDataProxy::GetTravelRewardDes(mapID)}));
    // The ticks must be reset first, because RefreshTeamData builds the party from them.
    InitHeads();
    RefreshTeamData();
    ViewManager::CloseView(ViewType::NewTravelingView, true);
}

void TravelTeamSelectionView::OnDestroy() {
    // Cleared only if it still points here, so a newer window is not unregistered by the death of
    // an older one.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

// Role 1 always travels; a locked role greys its head and shows its lock.
void TravelTeamSelectionView::InitHeads() {
    HideAllHeadInfo();
    // Bounded by the role count and by the heads really built, since the lists share one index.
    for (int id = 1; id <= kRoles && static_cast<size_t>(id) <= gouList.size(); ++id) {
        size_t i = static_cast<size_t>(id - 1);
        bool unlocked = id == 1 || RoleProxy::IsNpcUnlock(id);
        Show(lockList[i], !unlocked);
        Show(gouList[i], id == 1);
        Show(normalList[i], id != 1);
    }
}

void TravelTeamSelectionView::RefreshTeamData() {
    // The party comes out in role order, not in the order of taps: ticks on 1, 5 and 3 give {1, 3,
    // 5}, so role 3 is the companion that sets the discount.
    teamIDList.clear();
    for (size_t i = 0; i < gouList.size(); ++i)
        if (gouList[i] && gouList[i]->activeSelf()) teamIDList.push_back(static_cast<int>(i) + 1);
    ChangeDiscountInfo();
}

void TravelTeamSelectionView::ChangeDiscountInfo() {
    if (teamIDList.size() < 2) {
        discount = 0;
        if (discountText) discountText->SetText("未选择同行伙伴");
        // Hides the parent, which is the whole cost line with its label.
        if (consumeText) Show(consumeText->node()->parent(), false);
        return;
    }
    int role = teamIDList[1];
    int textId = 0;
    // The call also fills textId, the language entry that words the discount.
    discount = TravelCellDataProxy::GetDiscount(role, textId);
    if (discountText)
        discountText->SetText(TextFormat::Format(CfgManager::GetLanguage(textId, false),
                                                 {CfgManager::GetRoleName(role), std::to_string(Favor(role)),
                                                  std::to_string(discount)}));
    ChangeConsume();
}

void TravelTeamSelectionView::ChangeConsume() {
    if (consumeText) Show(consumeText->node()->parent(), true);
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(mapID, false);
    int base = map ? TravelCellDataProxy::GetTravelConsume(map->Consume, {}, teamIDList, PlayerPrefsManager::userData.carID)
                   : 0;
    // The discount is a percentage and the fraction is dropped: a base of 250 with 15 off is 85 *
    // 250 * 0.01 = 212.5, so the cost is 212.
    consume = static_cast<int>(std::trunc(static_cast<float>((100 - discount) * base) * 0.01f));
    bool enough = PlayerPrefsManager::userData.money >= consume;
    std::string n = std::to_string(consume);
    if (consumeText) consumeText->SetText(enough ? n : "<color=#aa1111>" + n + "</color>");
    // Grey is only a look; the button still reacts and then opens the jump window instead of
    // starting.
    UIHelper::ImageSetGray(goImage, !enough);
}

void TravelTeamSelectionView::HideAllHeadInfo() {
    for (engine::Node* n : headInfoList) Show(n, false);
}

void TravelTeamSelectionView::OnHeadClick(int roleId) {
    // Role 1 is turned away here, so its tick can't be removed.
    if (roleId <= 1 || static_cast<size_t>(roleId) > gouList.size()) return;
    size_t i = static_cast<size_t>(roleId - 1);
    if (!RoleProxy::IsNpcUnlock(roleId)) {
        const RoleCfg* role = CfgManager::GetCfg<RoleCfg>(roleId, false);
        ToastManager::ShowToast(role ? CfgManager::GetLanguageByLimitId(role->LimitId) : std::string(), ToastEnum::Tips);
        return;
    }
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(mapID, false);
    // Without a map row the limit is 0.
    int limit = map ? map->AccompanyLimit : 0;
    if (Favor(roleId) >= limit) {
        bool on = !gouList[i]->activeSelf();
        Show(gouList[i], on);
        Show(normalList[i], !on);
        RefreshTeamData();
        return;
    }
    if (infoTextList[i])
        infoTextList[i]->SetText(TextFormat::Format("好感度达到{0}后{1}才能同行",
                                                    {std::to_string(limit), CfgManager::GetRoleName(roleId)}));
    // The other bubbles are hidden first, so one shows at a time.
    HideAllHeadInfo();
    Show(headInfoList[i], true);
}

void TravelTeamSelectionView::OnClickClose() {
    Close(true);
}

// Pays once: the window closes in the same tap, and a second tap finds the trip started.
void TravelTeamSelectionView::OnBeginTraveling() {
    if (_started) return;
    // Tested before the money, because consume is worked out only for a party with a companion.
    if (teamIDList.size() <= 1) {
        ToastManager::ShowToast("请选择同行伙伴", ToastEnum::Tips);
        return;
    }
    if (PlayerPrefsManager::userData.money < consume) {
        ViewManager::OpenView(ViewType::CommonJumpView, {1, consume});
        return;
    }
    if (NewTravelDataProxy::Data().isTraveling) {  // starting would drop the running trip unpaid
        ToastManager::ShowToast("正在旅行中", ToastEnum::Tips);
        return;
    }
    _started = true;
    Close(true);
    ViewManager::CloseView(ViewType::TravelPreView, true);
    PlayerPrefsManager::AddMoney(-consume, "");
    NewTravelDataProxy::StartTraveling(mapID, teamIDList);
    // Saved after both the payment and the start, so the cost and the trip are in the same save.
    PlayerPrefsManager::Save();
    ViewManager::OpenView(ViewType::NewTravelingView, {});
    ListenerManager::Trigger(GEventType::CarStateChange, {});
}
