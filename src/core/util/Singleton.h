#pragma once
// A component of which one instance lives at a time: a second one destroys its own object when it
// wakes. The instance is cleared when it is destroyed.
//
//   class AudioHub : public Singleton<AudioHub> { ... };

#include "engine/core/Node.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return instance; }
    static bool IsInitialized() { return instance != nullptr; }

protected:
    void Awake() override {
        if (instance) {
            engine::Node::Destroy(node());
            return;
        }
        instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static inline T* instance = nullptr;
};
