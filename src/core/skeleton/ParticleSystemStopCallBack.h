#pragma once
// Companion of a one-shot particle effect: when it starts it turns looping off on its object's
// emitter and destroys the whole object once the emitter has stopped, or when the component is
// disabled.

#include "engine/core/Component.h"

class ParticleSystemStopCallBack : public engine::Component {
public:
    HM_CLONEABLE(ParticleSystemStopCallBack)

protected:
    void Start() override;
    void OnDisable() override;
};
