#pragma once
// Finding and calling event handlers on nodes. A node handles an event kind when one of its active,
// enabled components implements the handler; the search climbs from the node hit to its ancestors.

#include "engine/core/Node.h"

namespace engine {

class ExecuteEvents {
public:
    template <class H>
    static bool Handles(const Node* n) {
        if (!n || !n->activeInHierarchy()) return false;
        for (auto& c : n->components()) {
            if (c->enabled() && dynamic_cast<H*>(c.get())) return true;
        }
        return false;
    }
    // The nearest node from `start` upwards that handles H, or null.
    template <class H>
    static Node* GetEventHandler(Node* start) {
        for (Node* n = start; n; n = n->parent()) {
            if (Handles<H>(n)) return n;
        }
        return nullptr;
    }
    // Calls `fn` on every handler component of `n`; false when it has none.
    template <class H, class Fn>
    static bool Execute(Node* n, Fn&& fn) {
        if (!Handles<H>(n)) return false;
        Handle<Node> keep(n);
        std::vector<Handle<Component>> comps;
        for (auto& c : n->components()) comps.emplace_back(c.get());
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c || !keep || !c->enabled()) continue;
            if (H* handler = dynamic_cast<H*>(c)) fn(*handler);
        }
        return true;
    }
    // Execute on the nearest handler from `start` upwards; returns that node or null.
    template <class H, class Fn>
    static Node* ExecuteHierarchy(Node* start, Fn&& fn) {
        Node* n = GetEventHandler<H>(start);
        if (n) Execute<H>(n, fn);
        return n;
    }
};

}  // namespace engine
