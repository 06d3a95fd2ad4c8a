#pragma once
// The scene: the ordered list of root nodes the frame loop updates and draws, the detached roots
// (built but not yet placed), the queue of components waiting for Start and the destroy queue.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Scene {
public:
    static std::vector<Node*> Roots();
    static Node* FindRoot(std::string_view name);
    // "root/a/b": a root by name, then direct children by name.
    static Node* Find(std::string_view path);
    // The first node with that name, breadth-first over every root (inactive ones included).
    static Node* FindByName(std::string_view name);
    // Calls `fn` on every node of the scene in tree order (pre-order, roots in order).
    template <class Fn>
    static void ForEach(Fn&& fn);

    // Runs Start on components enabled since the last call (the frame's Start phase).
    static void RunPendingStarts();
    // Removes everything destroyed so far (the end of every frame).
    static void FlushDestroyed();
    // Destroys every node at once, with their callbacks, and empties the queues (tests, restarts).
    static void Reset();
    // Bumped by every change to which components the frame updates, and in what order (activity,
    // enabling, starts, components added or removed, nodes made, moved, reordered or freed): the
    // loop collects its update list again only when it changed.
    static uint64_t TreeVersion() { return S().treeVersion; }
    static void MarkTreeChanged() { ++S().treeVersion; }
    static size_t PendingDestroyCount();
    // Set by the frame loop while components' callbacks run.
    static bool updating() { return S().updating; }
    static void SetUpdating(bool on) { S().updating = on; }

private:
    friend class Node;
    friend class Component;
    struct State {
        std::vector<std::unique_ptr<Node>> roots;
        std::vector<std::unique_ptr<Node>> detached;
        std::vector<Handle<Component>> starts;
        std::vector<Handle<Node>> dyingNodes;
        std::vector<Handle<Component>> dyingComponents;
        bool updating = false;
            uint64_t treeVersion = 0;
    };
    static State& S();
    template <class Fn>
    static void Walk(Node* n, Fn& fn);
};

template <class Fn>
void Scene::Walk(Node* n, Fn& fn) {
    fn(n);
    for (auto& c : n->children_) Walk(c.get(), fn);
}

template <class Fn>
void Scene::ForEach(Fn&& fn) {
    for (auto& r : S().roots) Walk(r.get(), fn);
}

}  // namespace engine
