#pragma once
// One character interaction of the house with its lock state, built by HouseProxy::Init. The
// character feature opens a locked one for good once its limit passes.

#include "config/CfgRows.h"
#include "state/LockEnum.h"

struct SenceInteractionMsg {
    SenceInteractionMsg(const SenceInteractionCfg* cfg, LockEnum lockState)
        : Cfg(cfg), LockState(lockState) {}
    const SenceInteractionCfg* Cfg = nullptr;
    LockEnum LockState = LockEnum::Lock;
};
