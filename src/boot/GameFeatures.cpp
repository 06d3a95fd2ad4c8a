#include "boot/GameFeatures.h"

#include "house/HouseFeature.h"
#include "main/MainFeature.h"
#include "state/StateFeature.h"

void GameFeatures::RegisterAll() {
    if (registered_) return;
    registered_ = true;
    StateFeature::Register();
    HouseFeature::Register();
    MainFeature::Register();
}
