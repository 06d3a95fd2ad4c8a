#pragma once
// At start its renderer takes the sorting layer of its parent's renderer and the parent's order
// plus 1, so it draws just above it.

#include "engine/core/Component.h"

class SpriteText : public engine::Component {
protected:
    void Start() override;
};
