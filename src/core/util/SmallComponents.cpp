/*
 * Both components act from engine callbacks, one on disable and one on start.
 */
#include "core/util/SmallComponents.h"

#include "engine/tween/Tweens.h"

void KillDG::OnDisable() {
    engine::Tweens::Kill(transform(), false);
}

void SetSiblingIndex::Start() {
    node()->SetSiblingIndex(static_cast<int>(index));
}
