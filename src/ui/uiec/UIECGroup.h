#pragma once
// A group of the chains: the unit Group and AllGroups re-targeting reaches, with a show list, a hide
// list and a state. Fixed ignores show, hide and switch; Show and Hide change the state before the
// list runs (a show on a shown group plays `shows` again). The start state runs no list.

#include <string>
#include <vector>

#include "ui/uiec/UIECAnimatorBase.h"

namespace UIEC {

class UIECGroup : public UIECAnimatorBase {
public:
    std::string groupID = "Default";
    Stat stat = Stat::Fixed;
    UIECList shows;
    UIECList hides;

    void Show();
    void Hide();
    void Switch();
    void ShowImmediately() { Show(); }
    void HideImmediately() { Hide(); }
    void SwitchImmediately() { Switch(); }
    // The state was set from outside (a tool): runs the list of the new state.
    void OnStatChanged();

    // The groups of the scene in tree order: the active ones, or all with `includeInactive`.
    static std::vector<UIECGroup*> All(bool includeInactive = false);
};

}  // namespace UIEC
