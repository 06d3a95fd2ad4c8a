/*
 * Defines the shared table of feature calls; Reset empties every entry.
 */
#include "core/runtime/BootFeatures.h"

BootFeatures::Calls BootFeatures::calls;

void BootFeatures::Reset() {
    calls = Calls{};
}
