/*
 * Combines nested groups in either direction: Apply folds one group into the state from above
 * during a walk down, while Of climbs from a node.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"

namespace engine {

CanvasGroup::State CanvasGroup::Apply(State above, const CanvasGroup& g) {
    // Callers check that the group is enabled. Otherwise alphas multiply: 0.5 above and 0.5 here
    // give 0.25.
    if (g.ignoreParentGroups_) return {g.alpha_, g.interactable_, g.blocksRaycasts_};
    return {above.alpha * g.alpha_, above.interactable && g.interactable_,
            above.blocksRaycasts && g.blocksRaycasts_};
}

CanvasGroup::State CanvasGroup::Of(const Node* node) {
    // Upwards from the node: every group counts until one that ignores the groups above it.
    State s;
    for (const Node* n = node; n; n = n->parent()) {
        for (auto& c : n->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            s.alpha *= g->alpha_;
            s.interactable = s.interactable && g->interactable_;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
            // Tested last, so this group's own settings still count.
            if (g->ignoreParentGroups_) return s;
        }
    }
    return s;
}

}  // namespace engine
