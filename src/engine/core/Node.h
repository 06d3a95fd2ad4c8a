#pragma once
// A node of the scene tree: name, tag, layer, own and effective active flag, parent, ordered
// children and components (the first is always its Transform or RectTransform). Nodes are owned by
// the tree: a parent owns its children, the Scene owns roots. Destroy is deferred to the end of the
// frame; Handle<Node> reads null afterwards. A node made with CreateDetached lives outside the
// scene (inactive, nothing wakes) until it is given a parent or made a scene root with SetParent;
// builders of windows and templates build there so components wake with their fields set.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace engine {

class Node : public Object {
public:
    // A new node under `parent`, or a new scene root when parent is null.
    static Node* Create(std::string name, Node* parent = nullptr);
    // The same with a RectTransform (UI nodes).
    static Node* CreateUI(std::string name, Node* parent = nullptr);
    // A new root outside the scene (see above).
    static Node* CreateDetached(std::string name);
    // A deep copy of `original` with its components (those that Clone) under `parent` (a scene root
    // when null), named like the original plus "(Clone)". The copy wakes once attached. With
    // worldPositionStays the copy keeps the original's world placement, else its local one.
    static Node* Instantiate(const Node& original, Node* parent = nullptr, bool worldPositionStays = false);
    // Deferred to the end of the frame: OnDisable, then OnDestroy of the subtree, then removal.
    static void Destroy(Node* node);
    // At once (resets and tests). While components' callbacks run it is deferred like Destroy.
    static void DestroyImmediate(Node* node);

    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool inScene() const { return inScene_; }  // false under a detached root
    // A covered subtree stays active (nothing is disabled or enabled) but is neither updated, drawn
    // nor hit: what lies under a window that covers the whole screen.
    void SetCovered(bool on);
    bool covered() const { return covered_; }
    bool coveredInHierarchy() const;  // this node or one above it

    // Hierarchy.
    Node* parent() const { return parent_; }
    Node* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* GetChild(int index) const;
    std::vector<Node*> children() const;
    // Moves this node under `parent` (a scene root when null), last among its new siblings. With
    // worldPositionStays the world placement is kept, else the local one.
    void SetParent(Node* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped; an index past the end puts it last
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Node* ancestor) const;  // true for itself too
    std::string Path() const;                    // "root/a/b"

    // Search (inactive nodes included). Find follows a path of direct children "a/b/c".
    Node* Find(std::string_view path) const;
    Node* FindChild(std::string_view name) const;         // direct children only
    Node* FindBreadthFirst(std::string_view name) const;  // descendants, level by level
    Node* FindDepthFirst(std::string_view name) const;    // descendants, pre-order

    // Components.
    Transform* transform() const { return static_cast<Transform*>(components_.front().get()); }
    RectTransform* rectTransform() const { return transform()->asRect(); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;  // self first, then depth-first
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;  // self first, then ancestors
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Layout changes: anything that can move or resize what layouts place (sizes, anchors, pivots,
    // texts, sprites, activity, sibling order, components added, removed, switched) marks the tree
    // it is in; canvases lay out again only a tree that is marked. TakeLayoutDirty reads and clears
    // the mark of this node's tree.
    void MarkLayoutDirty() { root()->layoutDirty_ = true; }
    bool TakeLayoutDirty() { return std::exchange(root()->layoutDirty_, false); }
    bool layoutDirtyPeek() const { return layoutDirty_; }  // this node's own mark (a root's)

    // Calls OnApplicationFocus/OnApplicationPause on the active components of this subtree.
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

private:
    friend class Scene;
    friend class Component;
    explicit Node(std::string name);

    static Node* Make(std::string name, Node* parent, bool rect);
    std::vector<std::unique_ptr<Node>>& OwnerList();
    std::unique_ptr<Node> TakeFromOwner();
    void SetInScene(bool on);
    void RefreshActive();
    void ActivateComponents();
    void DeactivateComponents();
    void Attach(std::unique_ptr<Component> c);
    RectTransform* MakeRect();
    void CallOnDestroy();
    void MarkDestroying();
    static Node* CopyTree(const Node& src, Node* parent, CloneMap& map, std::vector<Component*>& copied);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool dying_ = false;  // being removed: counts as inactive
    bool covered_ = false;
    bool layoutDirty_ = true;  // on a tree's root: something in the tree changed its layout
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        static_assert(std::is_same_v<T, RectTransform>,
                      "a node has one Transform; only RectTransform replaces it");
        return MakeRect();
    } else {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* p = c.get();
        Attach(std::move(c));
        return p;
    }
}

template <class T>
T* Node::GetComponent() const {
    for (auto& c : components_) {
        if (auto* p = dynamic_cast<T*>(c.get())) return p;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
    }
    return out;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* p = GetComponent<T>()) return p;
    for (auto& ch : children_) {
        if (T* p = ch->GetComponentInChildren<T>(includeInactive)) return p;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* p : GetComponents<T>()) out.push_back(p);
    for (auto& ch : children_) {
        for (T* p : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(p);
    }
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (T* p = n->GetComponent<T>()) return p;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}

}  // namespace engine
