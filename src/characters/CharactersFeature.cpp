#include "characters/CharactersFeature.h"

#include "characters/RoleRewardProxy.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "state/StateHooks.h"

void CharactersFeature::Register() {
    GameHooks::SetInit(InitSlot::RoleRewardProxy, &RoleRewardProxy::Init);
    GameHooks::SetSecond(SecondSlot::RoleRewardProxy_InitRewardData, &RoleRewardProxy::InitRewardData);
    GameHooks::SetSecond(SecondSlot::RoleRewardProxy_RefreshTime, &RoleRewardProxy::RefreshTime);
    StateHooks::unlockRoleReward = &RoleRewardProxy::UnlockRoleById;
    ResetList::Add(&CharactersFeature::Reset);
}

void CharactersFeature::Reset() {
    RoleRewardProxy::Reset();
}
