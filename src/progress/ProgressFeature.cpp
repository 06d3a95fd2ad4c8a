#include "progress/ProgressFeature.h"

#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "progress/TaskProxy.h"
#include "state/StateHooks.h"

void ProgressFeature::Register() {
    // Tasks.
    GameHooks::SetInit(InitSlot::TaskProxy, &TaskProxy::Init);
    GameHooks::SetDayReset(DayResetSlot::TaskProxy_DayReset, &TaskProxy::DayReset);
    GameHooks::SetTaskCounter([](int type, int v1, int v2) { TaskProxy::AddTaskCount(static_cast<TaskType>(type), v1, v2); });
    StateHooks::checkCompleted = [](int type) { TaskProxy::CheckCompleted(static_cast<TaskType>(type)); };
    StateHooks::mainChapterFinishNum = &TaskProxy::GetMainChapterFinishNum;
    BootFeatures::calls.mainTaskPass = &TaskProxy::MainPass;
    ResetList::Add(&ProgressFeature::Reset);
}

void ProgressFeature::Reset() {
    TaskProxy::Reset();
}
