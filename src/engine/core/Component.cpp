#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

Transform* Component::transform() const {
    return node_ ? node_->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string none;
    return node_ ? node_->name() : none;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && node_ && node_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Scene::MarkTreeChanged();
    if (node_) node_->MarkLayoutDirty();
    if (!node_ || !node_->activeInHierarchy()) return;
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            Scene::S().starts.emplace_back(this);
        }
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::Destroy(Component* c) {
    if (!c || c->destroying_) return;
    if (c->node_ && c == c->node_->transform()) {
        Log::Error("the Transform of " + c->node_->name() + " cannot be destroyed; destroy the node");
        return;
    }
    c->destroying_ = true;
    Scene::S().dyingComponents.emplace_back(c);
}

}  // namespace engine
