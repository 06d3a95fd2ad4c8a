#pragma once
// A behaviour attached to a node. The node tree calls the lifecycle in this order:
//   Awake       once, the first time the node is active in the hierarchy (or when added to one)
//   OnEnable    each time the component becomes active and enabled (right after Awake the first time)
//   Start       once, in the frame's Start phase before its first Update
//   FixedUpdate per fixed step; Update, LateUpdate once per frame while active and enabled
//   OnDisable   each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy   once when destroyed, if it was awake
// Components that can be copied by Node::Instantiate override Clone (HM_CLONEABLE does it).

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class Node;
class Transform;

// Original -> copy, for every node and component of an instantiated tree. Components use it in
// OnCloned to point their references into the copy.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    // The copy of `original`, or `original` itself when it lies outside the copied tree.
    template <class T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}  // fresh lifecycle, same settings
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Node* node() const { return node_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Deferred to the end of the frame. The node's Transform cannot be removed.
    static void Destroy(Component* c);

    // A copy for Node::Instantiate; null means the component is not copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on the copy after the whole tree is copied, before it wakes.
    virtual void OnCloned(const CloneMap&) {}

    // Readable state for tests and the script driver: the text a component shows (Text, InputField),
    // the alpha it draws with (graphics), and the alpha it applies to its subtree (canvas groups).
    virtual std::optional<std::string> TextContent() const { return std::nullopt; }
    virtual std::optional<float> GraphicAlpha() const { return std::nullopt; }
    virtual float GroupAlpha() const { return 1.0f; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class Scene;
    friend struct LoopAccess;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool startQueued_ = false;
};

}  // namespace engine

// Gives a component a Clone that copies it (its copy constructor decides what is copied).
#define HM_CLONEABLE(Type)                                        \
    std::unique_ptr<::engine::Component> Clone() const override { \
        return std::make_unique<Type>(*this);                     \
    }
