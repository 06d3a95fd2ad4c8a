#include "state/HouseSink.h"

#include "config/CfgManager.h"
#include "core/platform/Platform.h"
#include "engine/core/Log.h"
#include "state/CommonProxy.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"

HouseSink HouseSink::Defaults() {
    HouseSink s;
    // Until the reward popup sets its own hook, a claimed box grants its drop row at once (what the
    // popup grants in business mode), so no claim goes unpaid.
    s.openReward = [](const FloorBoxReward& r) {
        const DropCfg* row = CfgManager::GetCfgByUniqueKey<DropCfg>(r.dropId, 1);
        if (!row) return;
        engine::Log::Info("HouseProxy: " + r.rewardTitle + " granted without the reward popup, drop " +
                          std::to_string(r.dropId));
        CommonProxy::GetDropItemFromDropCfg(row, 1);
    };
    s.playSound = [](const std::string& name) { StateSink::instance().PlaySound(name); };
    s.report = [](const std::string& param) {
        if (param.empty())
            Platform::ReportKuaiShou();
        else
            Platform::ReportKuaiShou(param);
    };
    s.checkTask = &StateHooks::CheckCompleted;
    s.guideIsEnd = &StateHooks::GuideIsEnd;
    return s;
}
