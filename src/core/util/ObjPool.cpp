/*
 * Get takes handles from the front of a queue and Put appends to its back; when no live object is
 * left, Get instantiates the template instead. The roots are shared by all pools and looked up at
 * each use, so a later SetRoots also changes where existing pools park their objects. Objects
 * handed out are not tracked: they return only through Put, and Clear leaves them alone.
 */
#include "core/util/ObjPool.h"

#include "engine/core/Log.h"

using engine::Handle;
using engine::Node;

namespace {

struct Roots {
    Handle<Node> ui;
    Handle<Node> boot;
    Handle<Node> fallback;
};

Roots& R() {
    static Roots r;
    return r;
}

Node* Fallback() {
    // Made on first need, and made again if the handle has gone empty since.
    if (!R().fallback) {
        Node* n = Node::Create("[ObjPool]");
        n->SetActive(false);
        R().fallback = n;
    }
    return R().fallback.get();
}

Node* BootRoot() {
    return R().boot ? R().boot.get() : Fallback();
}

}  // namespace

void ObjPool::SetRoots(Node* uiPoolRoot, Node* bootRoot) {
    R().ui = uiPoolRoot;
    R().boot = bootRoot;
}

void ObjPool::Reset() {
    R() = Roots{};
}

Node* ObjPool::PoolRoot() const {
    if (isUINode) return R().ui ? R().ui.get() : Fallback();
    return BootRoot();
}

ObjPool::ObjPool(Transform* transform, bool isPrefab, bool isCopy, bool isUINode_, int preloadAmount)
    : isUINode(isUINode_) {
    if (!transform) {
        engine::Log::Error("生成对象池错误:传入对象为null");
        return;
    }
    Node* original = transform->node();
    // With neither flag set the caller's own object becomes the template: it is deactivated and
    // moved just below, and Clear later destroys it.
    Node* tmpl = (isPrefab || isCopy) ? Node::Instantiate(*original, PoolRoot()) : original;
    tmpl->SetActive(false);
    tmpl->SetParent(BootRoot());
    originalTransform = tmpl->transform();
    for (int i = 0; i < preloadAmount; ++i) {
        // Copied from the source object, which may still be active when the template is a separate
        // copy, so each copy is deactivated itself.
        Node* copy = Node::Instantiate(*original, PoolRoot());
        copy->SetActive(false);
        transforms.push_back(copy->transform());
    }
}

ObjPool::Transform* ObjPool::Get(Transform* parent, bool isActive) {
    Node* parentNode = parent ? parent->node() : nullptr;
    Node* n = nullptr;
    // Each pass removes one entry, live or not. With a destroyed object ahead of a live one, the
    // first pass drops the dead handle and the second yields the live object.
    while (!n && !transforms.empty()) {
        n = transforms.front() ? transforms.front()->node() : nullptr;  // skip objects destroyed meanwhile
        transforms.pop_front();
    }
    if (n) {
        n->SetParent(parentNode);
    } else {
        // No template exists after construction from null or after Clear, so callers must be ready
        // for a null result.
        if (!originalTransform) return nullptr;
        n = Node::Instantiate(*originalTransform->node(), parentNode);
    }
    n->SetActive(isActive);
    return n->transform();
}

ObjPool::Transform* ObjPool::Get(Transform* parent, engine::Vec3 pos) {
    Transform* t = Get(parent, true);
    if (t) t->SetPosition(pos);
    return t;
}

// Expects an object that is not already pooled: the queue is not searched for duplicates, and an
// object queued twice would be handed to two callers.
void ObjPool::Put(Transform* trans) {
    if (!trans) return;
    trans->node()->SetActive(false);
    trans->node()->SetParent(PoolRoot());
    transforms.push_back(trans);
}

void ObjPool::Clear() {
    auto drop = [](Handle<Transform>& h) {
        if (!h) return;
        Node* n = h->node();
        n->SetParent(nullptr);
        Node::Destroy(n);
    };
    drop(originalTransform);
    for (auto& h : transforms) drop(h);
    transforms.clear();
    originalTransform.Reset();
}
