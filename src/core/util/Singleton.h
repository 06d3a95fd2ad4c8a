#pragma once
// A component of which one instance lives at a time: a second one destroys its own object when it
// wakes. The instance is cleared when it is destroyed.
//
//   class AudioHub : public Singleton<AudioHub> { ... };

#include "engine/core/Node.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* instance() { return instance_; }
    static bool IsInitialized() { return instance_ != nullptr; }

protected:
    void Awake() override {
        if (instance_) {
            engine::Node::Destroy(node());
            return;
        }
        instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    static inline T* instance_ = nullptr;
};
