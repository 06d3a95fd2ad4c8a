#include "boot/GameFeatures.h"

#include "jobs/JobsFeature.h"
#include "main/MainFeature.h"
#include "state/StateFeature.h"

void GameFeatures::RegisterAll() {
    if (registered_) return;
    registered_ = true;
    StateFeature::Register();
    JobsFeature::Register();
    MainFeature::Register();
}
