#include "boot/GameFeatures.h"

#include "main/MainFeature.h"
#include "progress/ProgressFeature.h"
#include "state/StateFeature.h"

void GameFeatures::RegisterAll() {
    if (registered_) return;
    registered_ = true;
    StateFeature::Register();
    ProgressFeature::Register();
    MainFeature::Register();
}
