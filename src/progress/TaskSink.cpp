/*
 * Connects the task model's outgoing effects to the game's toasts, views, reports, sound and
 * tutorial steps. The tutorial configuration, the 80100 trigger and the memories queries are left
 * empty, so callers must test those before calling them.
 */
#include "progress/TaskSink.h"

#include "core/platform/Platform.h"
#include "progress/GuideSeam.h"
#include "state/OwedRewardProxy.h"
#include "state/StateSink.h"
#include "ui/common/ToastManager.h"

TaskSink TaskSink::Defaults() {
    TaskSink s;
    s.taskToast = [](const std::string& text) { ToastManager::ShowToast(text, ToastEnum::TaskComplete); };
    s.tipsToast = [](const std::string& text) { ToastManager::ShowToast(text, ToastEnum::Tips); };
    s.openReward = [](const RewardData& d) {
        // Chapter boxes set isBusiness and are booked as owed rewards; the other branch only opens
        // a view.
        if (d.isBusiness) {
            OwedRewardProxy::Claim(d);  // booked in the save that marks the box claimed
        } else {
            StateSink::instance().OpenView("CommonRewardView", {d});
        }
    };
    s.reportGuide = [](int id, const std::string& text) { Platform::ReportGameGuide(id, text); };
    s.reportTurnTable = [](int id) { Platform::ReportTurnTableReward("任务奖励", id); };
    s.playSound = [](const std::string& name) { StateSink::instance().PlaySound(name); };
    s.guideStepEnd = &GuideSeam::StepEnd;
    return s;
}
