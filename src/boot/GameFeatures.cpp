#include "boot/GameFeatures.h"

#include "jobs/JobsFeature.h"
#include "main/MainFeature.h"
#include "state/StateFeature.h"

void GameFeatures::RegisterAll() {
    StateFeature::Register();
    JobsFeature::Register();
    MainFeature::Register();
}
