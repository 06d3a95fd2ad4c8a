/*
 * Forwards step ends to the boot's call, dropping them while it is unset.
 */
#include "progress/GuideSeam.h"

#include "core/runtime/BootFeatures.h"

void GuideSeam::StepEnd(int step) {
    if (BootFeatures::calls.guideStepEnd) BootFeatures::calls.guideStepEnd(step);
}
