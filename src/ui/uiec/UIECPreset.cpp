/*
 * Builds the preset's steps into a new sequence on each call, so insertions share none.
 */
#include "ui/uiec/UIECPreset.h"

#include "engine/tween/Tweens.h"
#include "ui/uiec/UIECDescriptor.h"

namespace UIEC {

engine::SequencePtr UIECPreset::DoPreset(engine::Node* target) const {
    auto seq = engine::Tweens::NewSequence();
    BuildChain(animations, target, seq);
    return seq;
}

}  // namespace UIEC
