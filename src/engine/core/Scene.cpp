/*
 * Holds the scene's single state behind S() and runs the Start and destroy phases on it. Both
 * phases swap a queue out before calling into components, so whatever those callbacks queue lands
 * in the emptied queue and is handled in a later round. The component queues hold handles, and an
 * entry whose handle yields null is skipped.
 */
#include "engine/core/Scene.h"

#include <deque>

#include "engine/core/Log.h"

namespace engine {

Scene::State& Scene::S() {
    static State s;
    return s;
}

std::vector<Node*> Scene::Roots() {
    std::vector<Node*> out;
    for (auto& r : S().roots) out.push_back(r.get());
    return out;
}

Node* Scene::FindRoot(std::string_view name) {
    for (auto& r : S().roots) {
        if (r->name() == name) return r.get();
    }
    return nullptr;
}

Node* Scene::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    // Without a slash, substr(0, npos) takes the whole path and the root itself is the answer.
    Node* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

Node* Scene::FindByName(std::string_view name) {
    std::deque<Node*> queue;
    for (auto& r : S().roots) queue.push_back(r.get());
    while (!queue.empty()) {
        Node* n = queue.front();
        queue.pop_front();
        if (n->name() == name) return n;
        for (auto& c : n->children_) queue.push_back(c.get());
    }
    return nullptr;
}

// After 64 rounds anything still queued waits for the next call, so components that keep enabling
// others cannot hang the frame.
void Scene::RunPendingStarts() {
    // Start may enable more components; they start in this same phase.
    for (int round = 0; round < 64 && !S().starts.empty(); ++round) {
        std::vector<Handle<Component>> due;
        due.swap(S().starts);
        for (auto& h : due) {
            Component* c = h.get();
            if (!c) continue;
            // Cleared before the checks, so a component skipped below is not left marked as
            // queued.
            c->startQueued_ = false;
            if (c->started_ || !c->enabledCalled_ || !c->isActiveAndEnabled()) continue;
            // Set before the call, so another entry for this component, queued during its own
            // Start, is skipped.
            c->started_ = true;
            MarkTreeChanged();
            c->Start();
        }
    }
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until the queues are empty.
    for (int round = 0; round < 64; ++round) {
        State& s = S();
        if (s.dyingNodes.empty() && s.dyingComponents.empty()) return;
        std::vector<Handle<Component>> comps;
        // Components go before nodes, because the loop still needs c->node_ to mark the layout and
        // find the list.
        comps.swap(s.dyingComponents);
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;
            if (c->enabledCalled_) {
                // Flags drop before their callbacks, so neither callback runs twice if the
                // component is met again.
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            c->node_->MarkLayoutDirty();
            MarkTreeChanged();
            auto& list = c->node_->components_;
            // This drops the list's hold on the component, so c must not be used afterwards.
            std::erase_if(list, [c](auto& u) { return u.get() == c; });
        }
        std::vector<Handle<Node>> nodes;
        nodes.swap(s.dyingNodes);
        for (auto& h : nodes) Node::DestroyImmediate(h.get());
    }
    Log::Error("destroy queue did not settle: OnDestroy keeps destroying");
}

void Scene::Reset() {
    State& s = S();
    s.dyingNodes.clear();
    s.dyingComponents.clear();
    while (!s.roots.empty()) Node::DestroyImmediate(s.roots.back().get());
    while (!s.detached.empty()) Node::DestroyImmediate(s.detached.back().get());
    s.roots.clear();
    s.detached.clear();
    s.starts.clear();
    // Callbacks run while the nodes were destroyed may have queued more, hence the second
    // clearing.
    s.dyingNodes.clear();
    s.dyingComponents.clear();
}

size_t Scene::PendingDestroyCount() {
    return S().dyingNodes.size() + S().dyingComponents.size();
}

}  // namespace engine
