#include "boot/GameFeatures.h"

#include "main/MainFeature.h"
#include "state/StateFeature.h"

void GameFeatures::RegisterAll() {
    StateFeature::Register();
    MainFeature::Register();
}
