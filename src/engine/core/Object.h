#pragma once
// Base of everything that lives in the node tree (nodes and components). Each object owns a
// liveness token; Handle<T> watches it, so a handle reads null once its object is destroyed.

#include <memory>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) : Object() {}  // a copy is a new object with its own token
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // True from Destroy() until the end of the frame, when the object is really removed.
    bool IsDestroying() const { return destroying_; }
    std::weak_ptr<const void> AliveToken() const { return alive_; }

private:
    friend class Node;
    friend class Scene;
    friend class Component;
    bool destroying_ = false;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// A weak reference to a node or component. Reads null once the object is destroyed (at the end of
// the frame it was destroyed in, or at once for an immediate destroy).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT
    Handle(T* p) : ptr_(p) {   // NOLINT: built from a raw pointer on purpose
        if (p) alive_ = p->AliveToken();
    }
    template <class U>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}  // NOLINT

    T* get() const { return ptr_ && !alive_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    // True when this handle once pointed at an object that is gone (not for an empty handle).
    bool Expired() const { return ptr_ && alive_.expired(); }
    void Reset() { *this = Handle(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine
