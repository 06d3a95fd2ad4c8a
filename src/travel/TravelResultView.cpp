/*
 * Shows the outcome of the stored timed trip and pays it on request. OnOpen fills the texts from
 * userData.travelingData without changing the trip, while OnGetReward checks that the trip is
 * running and has no time left, pays, marks it settled and saves. The house camera is switched off
 * while the window is enabled.
 */
#include "travel/TravelResultView.h"

#include <algorithm>
#include <cmath>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "house/CameraControl.h"
#include "progress/RandomEventProxy.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/RoleProxy.h"
#include "travel/TravelCellDataProxy.h"
#include "ui/frame/ViewManager.h"

namespace {

float Factor(const TravelCellData& t) {
    return TravelCellDataProxy::GetTravelRewardAddMultiply(t.travelItemID, t.teamID, t.transportationID);
}

// Does nothing when there is no camera instance, so the window also works without the house scene.
void Camera(bool on) {
    if (CameraControl::instance) CameraControl::instance->SetEnabled(on);
}

}  // namespace

void TravelResultView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    const auto& trip = PlayerPrefsManager::userData.travelingData;
    // The pending travel events are dropped before the trip is looked at, so they go even if there
    // is no trip to show.
    if (auto* list = RandomEventProxy::GetRandomEventDataList(ScenesType::Travel)) list->clear();
    if (!trip) return;
    std::string reward = TravelCellDataProxy::GetTravelRewardString(trip->mapID, trip->teamID, Factor(*trip));
    if (rewardText) rewardText->SetText("工作收益: <color=#11aa11>" + reward + "</color> ");
    if (userTimeText) userTimeText->SetText(TimeHelper::GetFormatTime(static_cast<int>(trip->originalTime)));
    std::string title = "已完成" + CfgManager::GetLanguage(trip->travelTitle, false);
    if (tarvelInfoText) tarvelInfoText->SetText(TextFormat::Format(title, {CfgManager::GetRoleName(trip->initiator)}));
}

void TravelResultView::OnEnable() {
    BaseView::OnEnable();
    Camera(false);
}

void TravelResultView::OnDisable() {
    Camera(true);
    BaseView::OnDisable();
}

void TravelResultView::OnGetReward(float multiple) {
    auto& trip = PlayerPrefsManager::userData.travelingData;
    if (!trip || !trip->isStart || trip->useTime > 0) {
        engine::Log::Warning("TravelResultView: no finished trip to pay");
        return;
    }
    TravelCellData& t = *trip;
    // The multiple is added to the factor, not multiplied with it: a factor of 1.5 and a claim of
    // 1 give 2.5.
    float m = Factor(t) + multiple;
    if (t.reward != 0) CommonProxy::GetDropItemFromDropCfg(CfgManager::GetCfgByUniqueKey<DropCfg>(t.reward, 1), m);
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(t.mapID, false);
    // Starts at 1 because the first team entry gets no favour. A missing map row skips the whole
    // loop.
    for (size_t i = 1; map && i < t.teamID.size(); ++i) {
        int id = t.teamID[i];
        // RoleAttFavor starts at role 2, so role 4 reads index 2. For role 1 the subtraction wraps
        // to a huge index, which is why id < 2 is tested before k is used.
        size_t k = static_cast<size_t>(id - 2);
        if (id < 2 || std::find(map->RoleId.begin(), map->RoleId.end(), id) == map->RoleId.end() ||
            k >= map->RoleAttFavor.size()) {
            engine::Log::Error("找不到对应的属性奖励下标");
            continue;
        }
        // The fraction is cut off: 2.5 times a favour of 3 is 7.5 and adds 7.
        RoleProxy::AddAtt(static_cast<AttType>(id + TravelCellDataProxy::kFavorOffset),
                          static_cast<int>(std::trunc(m * static_cast<float>(map->RoleAttFavor[k]))));
    }
    // Cleared before the save, so the stored trip is already settled and a second claim stops at
    // the check above.
    t.isStart = false;
    PlayerPrefsManager::Save();
    Close(true);
    ViewManager::CloseView(ViewType::TravelingView, true);
    ListenerManager::Trigger(GEventType::CarStateChange, {});
}
