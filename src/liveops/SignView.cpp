/*
 * Shows the sign-in board and carries out the claim. RefreshBoard copies the model's day and pool
 * into the view and redraws the cells, and the claim works from that copied pool. After a claim
 * the board is refreshed again, which loads the next day's pool.
 */
#include "liveops/SignView.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/records/LiveopsRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "liveops/SignItem.h"
#include "liveops/SignProxy.h"
#include "state/CommonProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "ui/frame/ViewManager.h"

void SignView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    RefreshBoard();
}

void SignView::RefreshBoard() {
    const SignMsg& d = SignProxy::data();
    _signDay = d.dayCount;
    const SignCfg* today = SignProxy::Row(d.dayCount);
    // Without a row for the day the pool id is 0, and the claim looks up that id.
    _dropId = today ? today->dropId : 0;
    for (size_t i = 0; i < listSignItem.size(); ++i)
        listSignItem[i]->SetData(SignProxy::Row(static_cast<int>(i) + 1), d.dayCount, d.haveSign);
    if (imageTips) imageTips->SetActive(d.haveSign);
    if (getBtn) getBtn->SetActive(!d.haveSign);
}

void SignView::OnGetBtnClick() {
    if (SignProxy::HaveSign()) return;
    // The reward row is fetched before anything is changed, so a failed lookup leaves both the
    // flag and the day as they were.
    const DropCfg* row = CommonProxy::GetDropCfgFromPool(_dropId);
    if (!row) {
        engine::Log::Error("SignView: the pool " + std::to_string(_dropId) + " of day " + std::to_string(_signDay) +
                           " gives no reward; the sign-in stays open");
        return;
    }
    // The model moves on first, but _dropId still names the claimed day's pool until RefreshBoard
    // runs at the end. The reward must be built before that refresh.
    SignProxy::SetHavSign(true);
    SignProxy::AddSignDay();
    RewardData reward;
    reward.isBusiness = true;
    reward.rewardTitle = "签到奖励";
    reward.rewardDesc = "每天登录均有大奖！";
    reward.rewardId = {_dropId};
    // Names the row fetched above, next to the pool id in rewardId.
    reward.subId = row->subId;
    reward.ad_type = "签到奖励";
    reward.ad_scene_id = "21";
    OwedRewardProxy::Claim(reward);
    ListenerManager::Trigger(GEventType::ShowSignBtn, {false});
    RefreshBoard();
}

void SignView::OnCloseBtnClick() {
    Close(false);
}
