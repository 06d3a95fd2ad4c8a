#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/Node.h"

namespace engine {

CanvasGroup::State CanvasGroup::Apply(State above, const CanvasGroup& g) {
    if (g.ignoreParentGroups_) return {g.alpha_, g.interactable_, g.blocksRaycasts_};
    return {above.alpha * g.alpha_, above.interactable && g.interactable_,
            above.blocksRaycasts && g.blocksRaycasts_};
}

CanvasGroup::State CanvasGroup::Of(const Node* node) {
    std::vector<const CanvasGroup*> chain;  // nearest first
    for (const Node* n = node; n; n = n->parent()) {
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (g->enabled()) chain.push_back(g);
        }
    }
    State s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(s, **it);
    return s;
}

}  // namespace engine
