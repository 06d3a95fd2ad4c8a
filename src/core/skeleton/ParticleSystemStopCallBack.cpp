/*
 * Ends a one-shot effect by tying the life of its node to the emitter's stop event.
 */
#include "core/skeleton/ParticleSystemStopCallBack.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

void ParticleSystemStopCallBack::Start() {
    auto* emitter = GetComponent<engine::ParticleEmitter>();
    if (!emitter) {
        engine::Log::Error("ParticleSystemStopCallBack: " + node()->name() + " has no particle emitter");
        return;
    }
    // An emitter that loops would not stop by itself, and onStopped would not run.
    emitter->loop = false;
    engine::Node* self = node();
    emitter->onStopped = [self] { engine::Node::Destroy(self); };
}

void ParticleSystemStopCallBack::OnDisable() {
    engine::Node::Destroy(node());
}
