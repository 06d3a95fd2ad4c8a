#include "boot/GameFeatures.h"

#include "characters/CharactersFeature.h"
#include "characters/DecorateProxy.h"
#include "characters/RoleRewardProxy.h"
#include "house/HouseFeature.h"
#include "jobs/JobsFeature.h"
#include "main/MainFeature.h"
#include "main/MainHooks.h"
#include "progress/ProgressFeature.h"
#include "progress/RandomEventListView.h"
#include "progress/TaskMainChainItem.h"
#include "progress/TaskProxy.h"
#include "state/StateFeature.h"

void GameFeatures::RegisterAll() {
    if (registered_) return;
    registered_ = true;
    StateFeature::Register();
    HouseFeature::Register();
    JobsFeature::Register();
    CharactersFeature::Register();
    ProgressFeature::Register();
    MainFeature::Register();
    // The bars ask the partner rewards and the tasks through their hooks (main's tests run without the model).
    MainHooks& main = MainHooks::instance();
    main.roleRewardTotalIdleTime = &RoleRewardProxy::GetTotalIdleTime;
    main.roleRewardIsAnyRoleRed = &RoleRewardProxy::IsAnyRoleRed;
    main.decorateCheckActive = &DecorateProxy::CheckActive;
    main.isDecorateRed = [] {
        return DecorateProxy::IsFloorRedPoint() || DecorateProxy::IsRoleRedPoint() || DecorateProxy::IsFragmentRedPoint();
    };
    main.allRoleHaveCompleteAchievementTask = &TaskProxy::CheckAllRoleHaveCompleteAchievementTask;
    main.checkGuide701Start = &TaskProxy::CheckGuide701Start;
    // A character's row of the event list moves the home camera to it.
    RandomEventCell::lookAtNpc = [](int roleId) {
        if (MainHooks::instance().homeLookAtNpc) MainHooks::instance().homeLookAtNpc(roleId, true);
    };
    main.placeHomeWidgets = &TaskMainChainItem::PlaceOnHome;
}
