/*
 * Fills the scroll content with one item per table row when bound, then shows the online time on
 * opening and again on a one-second timer that ends when the view is disabled or destroyed.
 */
#include "liveops/OnLineView.h"

#include "config/CfgManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "liveops/OnLineItem.h"
#include "liveops/OnLineProxy.h"

void OnLineView::Bind() {
    float y = 0;
    for (const TimeRewardCfg* row : CfgManager::GetCfgList<TimeRewardCfg>()) {
        OnLineItem* item = OnLineItem::Create("OnLineItem" + std::to_string(row->Id), SVContent, {0, y});
        item->SetData(row->Id);
        _items.push_back(item);
        // Rows are 130 high, so a step of 140 leaves a gap of 10: 0, -140, -280.
        y -= 140;
    }
    if (ItemNode) ItemNode->SetActive(false);
}

void OnLineView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    RefreshTime();
    // Opening again without a disable between would otherwise leave the old timer running beside
    // the new one.
    ScheduleHelper::UnSchedule(_scheduleId);
    _scheduleId = ScheduleHelper::Schedule([this] { RefreshTime(); }, 1, ScheduleHelper::Repeatforever, 0);
}

void OnLineView::RefreshTime() {
    if (OnLineText) OnLineText->SetText(TimeHelper::GetFormatTimeMinute(OnLineProxy::OnLineSecond()));
}

void OnLineView::OnDisable() {
    ScheduleHelper::UnSchedule(_scheduleId);
    _scheduleId = 0;
    BaseView::OnDisable();
}

void OnLineView::OnDestroy() {
    ScheduleHelper::UnSchedule(_scheduleId);
    BaseView::OnDestroy();
}
