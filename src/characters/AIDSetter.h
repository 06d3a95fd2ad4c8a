#pragma once
// A character's destination: the transform it walks to; none stops it. Each change counts up a
// version, so the path follower plans again even when the same spot is set after a jump.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class AIDSetter : public engine::Component {
public:
    engine::Transform* target() const { return _target.get(); }
    void SetTarget(engine::Transform* t);
    unsigned version() const { return _version; }

private:
    engine::Handle<engine::Transform> _target;
    unsigned _version = 0;
};
