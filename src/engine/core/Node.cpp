/*
 * Keeps the scene tree's ownership, active state and component callbacks in step. Every listed
 * node is held by one unique_ptr in one of three lists: its parent's children_, the Scene's roots
 * or the Scene's detached nodes; moving a node means moving that pointer. Creation, SetParent,
 * SetActive and immediate destruction all end up in RefreshActive, which works out the effective
 * flag top-down and calls Awake, OnEnable or OnDisable where it changed. Callbacks can re-enter
 * these methods, so each guarding flag is written before its callback runs and loops check the
 * state again afterwards. Copies are built detached and wake only when attached.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    Scene::MarkTreeChanged();
    // Children go first so a component never outlives the node it points at.
    children_.clear();
    components_.clear();
}

// Shared by Create and CreateUI. The transform goes in first because transform() casts
// components_.front() without a check. A child takes over its parent's layer and scene membership,
// but not its tag. RefreshActive comes last, once the node is in its owner's list, and wakes it if
// the parent is active or it is a scene root.
Node* Node::Make(std::string name, Node* parent, bool rect) {
    std::unique_ptr<Node> n(new Node(std::move(name)));
    if (rect) {
        n->components_.push_back(std::make_unique<RectTransform>());
    } else {
        n->components_.push_back(std::make_unique<Transform>());
    }
    n->components_.front()->node_ = n.get();
    Node* p = n.get();
    Scene::MarkTreeChanged();
    if (parent) {
        p->parent_ = parent;
        p->inScene_ = parent->inScene_;
        p->layer_ = parent->layer_;
        parent->children_.push_back(std::move(n));
    } else {
        p->inScene_ = true;
        Scene::S().roots.push_back(std::move(n));
    }
    p->RefreshActive();
    return p;
}

Node* Node::Create(std::string name, Node* parent) {
    return Make(std::move(name), parent, false);
}
Node* Node::CreateUI(std::string name, Node* parent) {
    return Make(std::move(name), parent, true);
}

// Leaves inScene_ false and skips RefreshActive, so the root and whatever is built under it stay
// inactive until SetParent brings it into the scene.
Node* Node::CreateDetached(std::string name) {
    std::unique_ptr<Node> n(new Node(std::move(name)));
    n->components_.push_back(std::make_unique<Transform>());
    n->components_.front()->node_ = n.get();
    Node* p = n.get();
    Scene::S().detached.push_back(std::move(n));
    return p;
}

// The list is chosen from parent_ and inScene_, so both must still describe the present owner when
// this is called.
std::vector<std::unique_ptr<Node>>& Node::OwnerList() {
    if (parent_) return parent_->children_;
    return inScene_ ? Scene::S().roots : Scene::S().detached;
}

// Unlinks the node and hands its ownership to the caller; dropping the result frees the subtree.
// The node must be in its owner's list, as the search result is used without a check. parent_ is
// left as it was.
std::unique_ptr<Node> Node::TakeFromOwner() {
    auto& list = OwnerList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& u) { return u.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    return self;
}

void Node::SetInScene(bool on) {
    inScene_ = on;
    for (auto& c : children_) c->SetInScene(on);
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// A snapshot, so loops that run callbacks don't iterate over children_ while a callback adds,
// removes or reorders nodes.
std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("SetParent refused: " + name_ + " cannot go under its own subtree");
        return;
    }
    // A null parent equals parent_ for a detached root as well; the inScene_ test lets that case
    // through, which is how a detached tree becomes a scene root.
    if (parent == parent_ && (parent || inScene_)) return;
    MarkLayoutDirty();  // the tree it leaves
    Transform* t = transform();
    // World values are read while the old parent is still in place, since the local values mean
    // something else under the new one.
    Vec3 worldPos = t->position();
    float worldRot = t->rotation();
    Vec3 worldScale = t->lossyScale();

    // Must come before parent_ changes, because OwnerList finds the old list through it.
    std::unique_ptr<Node> self = TakeFromOwner();
    parent_ = parent;
    t->MarkMoved();
    Scene::MarkTreeChanged();
    if (parent) {
        SetInScene(parent->inScene_);
        parent->children_.push_back(std::move(self));
    } else {
        SetInScene(true);
        Scene::S().roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        t->SetPosition(worldPos);
        t->SetRotation(worldRot);
        Vec3 ps = parent ? parent->transform()->lossyScale() : Vec3::One();
        // Turns a world scale into a local one: world 2 under a parent of scale 4 gives 0.5. On an
        // axis where the parent's scale is 0 the world value is used undivided.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        t->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    MarkLayoutDirty();  // the tree it joins
    // Last, so that callbacks woken by the move see the final parent, placement and sibling
    // position.
    RefreshActive();
}

int Node::GetSiblingIndex() const {
    auto& list = const_cast<Node*>(this)->OwnerList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// The index counts positions after this node has been taken out. With siblings A, B, C, moving A
// to 1 first leaves B, C and then gives B, A, C. The reference `list` stays valid because only its
// elements change.
void Node::SetSiblingIndex(int index) {
    auto& list = OwnerList();
    std::unique_ptr<Node> self = TakeFromOwner();
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    MarkLayoutDirty();
    Scene::MarkTreeChanged();
}

void Node::SetAsLastSibling() {
    // The size still counts this node, so it is one past the end once the node is out; the clamp
    // brings it back to the last place.
    SetSiblingIndex(static_cast<int>(OwnerList().size()));
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == ancestor) return true;
    }
    return false;
}

std::string Node::Path() const {
    std::string p = name_;
    for (const Node* n = parent_; n; n = n->parent_) p = n->name_ + "/" + p;
    return p;
}

Node* Node::FindChild(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

// Consumes one path segment per turn and stops at the first one with no match. A path with no
// named segment, such as "" or "/", gives null and not this node.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (n && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;  // tolerates "a//b" and a trailing slash
        n = n->FindChild(part);
    }
    return n == this ? nullptr : const_cast<Node*>(n);
}

// Names are tested as children are queued, so a shallower match wins over a deeper one. This node
// itself is not tested.
Node* Node::FindBreadthFirst(std::string_view name) const {
    std::deque<const Node*> queue{this};
    while (!queue.empty()) {
        const Node* n = queue.front();
        queue.pop_front();
        for (auto& c : n->children_) {
            if (c->name_ == name) return c.get();
            queue.push_back(c.get());
        }
    }
    return nullptr;
}

Node* Node::FindDepthFirst(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* f = c->FindDepthFirst(name)) return f;
    }
    return nullptr;
}

// --- activity and lifecycle -------------------------------------------------------------------

void Node::SetCovered(bool on) {
    if (covered_ == on) return;
    covered_ = on;
    Scene::MarkTreeChanged();
}

// Walks up on each query, so SetCovered needs to store only one flag and nothing is passed down to
// the children.
bool Node::coveredInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n->covered_) return true;
    }
    return false;
}

void Node::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActive();
}

void Node::RefreshActive() {
    // Reads only the parent's effective flag, so parents must be refreshed before children. A root
    // follows inScene_, and dying_ forces false.
    bool now = activeSelf_ && !dying_ && (parent_ ? parent_->activeInHierarchy_ : inScene_);
    // An unchanged result ends the walk here: the children depend on this flag alone, so nothing
    // below can have changed through it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    MarkLayoutDirty();
    Scene::MarkTreeChanged();
    if (now) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // A callback may have flipped this node again or moved children; follow the current state.
    for (Node* c : children()) {
        if (c->parent_ == this) c->RefreshActive();
    }
}

void Node::ActivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {  // by index: Awake may add components
        // An earlier callback may have switched the node off. Components not reached yet keep
        // their flags and are handled at the next activation.
        if (!activeInHierarchy_) return;
        Component* c = components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (activeInHierarchy_ && c->enabled_ && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
            // Start is queued once per component, at its first OnEnable; later activations call
            // OnEnable again but don't queue it again.
            if (!c->started_ && !c->startQueued_) {
                c->startQueued_ = true;
                Scene::S().starts.emplace_back(c);
            }
        }
    }
}

void Node::DeactivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_) return;
        Component* c = components_[i].get();
        // Pairs OnDisable with an earlier OnEnable, so a component that was never enabled gets no
        // call.
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
}

void Node::Attach(std::unique_ptr<Component> c) {
    MarkLayoutDirty();
    Scene::MarkTreeChanged();
    c->node_ = this;
    Component* p = c.get();
    components_.push_back(std::move(c));
    // On an inactive node the component only waits; ActivateComponents wakes it later.
    if (!activeInHierarchy_) return;
    p->awoken_ = true;
    p->Awake();
    // Awake may have deactivated the node, destroyed this component or already led to its
    // OnEnable, so all of that is checked again.
    if (activeInHierarchy_ && p->enabled_ && !p->enabledCalled_ && !p->IsDestroying()) {
        p->enabledCalled_ = true;
        p->OnEnable();
        p->startQueued_ = true;
        Scene::S().starts.emplace_back(p);
    }
}

// Swaps the plain Transform for a RectTransform in slot 0. The old object is freed, so raw
// pointers to it must not be kept across this call.
RectTransform* Node::MakeRect() {
    if (auto* r = rectTransform()) return r;
    auto rect = std::make_unique<RectTransform>();
    rect->node_ = this;
    rect->CopyFrom(*transform());
    // The callback flags carry over so the replacement isn't woken or enabled a second time.
    rect->awoken_ = components_.front()->awoken_;
    rect->enabledCalled_ = components_.front()->enabledCalled_;
    components_.front() = std::move(rect);
    Scene::MarkTreeChanged();
    rectTransform()->MarkMoved();  // the children's caches were relative to the old transform
    return rectTransform();
}

void Node::CallOnDestroy() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Only components that had Awake get OnDestroy, and clearing the flag limits it to one
        // call. A node's own components go before those of its children.
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
    for (Node* c : children()) c->CallOnDestroy();
}

void Node::BroadcastFocus(bool focused) {
    if (!activeInHierarchy_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationFocus(focused);
    }
    for (Node* c : children()) c->BroadcastFocus(focused);
}

void Node::BroadcastPause(bool paused) {
    if (!activeInHierarchy_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationPause(paused);
    }
    for (Node* c : children()) c->BroadcastPause(paused);
}

// --- destroy ----------------------------------------------------------------------------------

void Node::Destroy(Node* node) {
    // MarkDestroying flags the whole subtree, so a later Destroy on a descendant is ignored here
    // and isn't queued separately.
    if (!node || node->destroying_) return;
    node->MarkDestroying();
    Scene::S().dyingNodes.emplace_back(node);
}

void Node::DestroyImmediate(Node* node) {
    // Tests dying_ and not destroying_, so a node already queued by Destroy can still be removed
    // now.
    if (!node || node->dying_) return;
    if (Scene::updating()) return Destroy(node);
    node->MarkDestroying();
    // Set before RefreshActive, which then computes inactive whatever the parent's state.
    node->dying_ = true;
    node->RefreshActive();  // OnDisable through the subtree
    node->CallOnDestroy();
    if (node->parent_) node->parent_->MarkLayoutDirty();
    node->TakeFromOwner();  // freed here; handles read null from now on
}

// --- instantiate ------------------------------------------------------------------------------

Node* Node::CopyTree(const Node& src, Node* parent, CloneMap& map, std::vector<Component*>& copied) {
    Node* n = parent ? Create(src.name_, parent) : CreateDetached(src.name_);
    n->tag_ = src.tag_;
    n->layer_ = src.layer_;
    n->activeSelf_ = src.activeSelf_;  // the copy is outside the scene: nothing wakes yet
    // MakeRect replaces the transform object, so it has to run before the map records the
    // transform's address.
    if (src.transform()->isRect()) n->MakeRect();
    n->transform()->CopyFrom(*src.transform());
    map.Add(&src, n);
    map.Add(src.transform(), n->transform());
    for (size_t i = 1; i < src.components_.size(); ++i) {
        const Component* c = src.components_[i].get();
        if (c->IsDestroying()) continue;
        auto copy = c->Clone();
        Scene::MarkTreeChanged();
        if (!copy) continue;  // not copyable: the copy goes without it
        copy->node_ = n;
        map.Add(c, copy.get());
        copied.push_back(copy.get());
        n->components_.push_back(std::move(copy));
    }
    for (auto& ch : src.children_) {
        if (!ch->IsDestroying()) CopyTree(*ch, n, map, copied);
    }
    return n;
}

Node* Node::Instantiate(const Node& original, Node* parent, bool worldPositionStays) {
    CloneMap map;
    std::vector<Component*> copied;
    Node* copy = CopyTree(original, nullptr, map, copied);
    copy->name_ += "(Clone)";
    // Waits until the whole tree is copied, so the map also holds nodes and components that come
    // later in the walk.
    for (Component* c : copied) c->OnCloned(map);
    // Attaching wakes the copy, so it must follow OnCloned.
    copy->SetParent(parent, false);
    // A copy without a parent takes the original's world position and rotation even when
    // worldPositionStays is false, since its local values were relative to the original's parent.
    if (worldPositionStays || !parent) {
        Transform* t = copy->transform();
        t->SetPosition(original.transform()->position());
        t->SetRotation(original.transform()->rotation());
    }
    return copy;
}

void Node::MarkDestroying() {
    destroying_ = true;
    for (auto& c : components_) c->destroying_ = true;
    for (auto& c : children_) c->MarkDestroying();
}

}  // namespace engine
