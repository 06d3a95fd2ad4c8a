/*
 * Turns show, hide and switch requests into a state change followed by a run of the matching list,
 * and collects the groups found in the scene.
 */
#include "ui/uiec/UIECGroup.h"

#include "engine/core/Scene.h"

namespace UIEC {

void UIECGroup::Show() {
    if (stat == Stat::Fixed) return;
    stat = Stat::Show;
    DoAnimation(shows);
}

void UIECGroup::Hide() {
    if (stat == Stat::Fixed) return;
    stat = Stat::Hide;
    DoAnimation(hides);
}

void UIECGroup::Switch() {
    if (stat == Stat::Show) {
        Hide();
    } else if (stat == Stat::Hide) {
        Show();
    }
}

void UIECGroup::OnStatChanged() {
    if (stat == Stat::Show) DoAnimation(shows);
    if (stat == Stat::Hide) DoAnimation(hides);
}

std::vector<UIECGroup*> UIECGroup::All(bool includeInactive) {
    std::vector<UIECGroup*> out;
    engine::Scene::ForEach([&](engine::Node* n) {
        // A node being destroyed is skipped even with includeInactive, so its groups are not
        // handed out.
        if (n->IsDestroying()) return;
        for (UIECGroup* g : n->GetComponents<UIECGroup>()) {
            if (includeInactive || g->isActiveAndEnabled()) out.push_back(g);
        }
    });
    return out;
}

}  // namespace UIEC
