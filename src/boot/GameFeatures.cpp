#include "boot/GameFeatures.h"

#include "state/StateFeature.h"

void GameFeatures::RegisterAll() {
    StateFeature::Register();
}
