/*
 * Raises the version without comparing targets, so setting the same one counts.
 */
#include "characters/AIDSetter.h"

#include "engine/core/Transform.h"

void AIDSetter::SetTarget(engine::Transform* t) {
    _target = t;
    ++_version;
}
