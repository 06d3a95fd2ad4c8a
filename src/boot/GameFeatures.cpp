#include "boot/GameFeatures.h"

#include "house/HouseFeature.h"
#include "main/MainFeature.h"
#include "state/StateFeature.h"

void GameFeatures::RegisterAll() {
    StateFeature::Register();
    HouseFeature::Register();
    MainFeature::Register();
}
