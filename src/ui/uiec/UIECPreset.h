#pragma once
// A reusable step list that any number of Preset steps insert. Building it stops no chain and
// stores nothing.

#include "engine/tween/Sequence.h"
#include "ui/uiec/UIECTypes.h"

namespace UIEC {

class UIECPreset {
public:
    UIECList animations;
    engine::SequencePtr DoPreset(engine::Node* target) const;
};

}  // namespace UIEC
