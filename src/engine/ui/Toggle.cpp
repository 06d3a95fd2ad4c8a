/*
 * Keeps a toggle's state, its mark and its group in step. A click goes through Set, which may
 * refuse, then has the group turn the others off, and then notifies. Toggle and group hold raw
 * pointers to each other, so SetGroup and both destructors have to clear both sides.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

namespace engine {

Toggle::~Toggle() {
    SetGroup(nullptr);
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    graphic_ = map.Map(graphic_.get());
    // The copy constructor only noted the original's group; the clone joins the mapped one here,
    // once the mapping is known.
    if (clonedGroup_) SetGroup(map.Map(clonedGroup_));
    clonedGroup_ = nullptr;
}

Graphic* Toggle::graphic() const {
    return static_cast<Graphic*>(graphic_.get());
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) std::erase(group_->toggles_, this);
    group_ = g;
    if (!g) return;
    g->toggles_.push_back(this);
    // The newcomer wins, without events: of three toggles that are on and join in turn, the last
    // stays on.
    if (isOn_) g->NotifyToggleOn(this, false);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // This toggle is still on here, so a count of 1 means it is the only one. A silent change
    // skips the rule and can leave none on.
    if (!on && group_ && !group_->allowSwitchOff_ && notify && group_->ActiveToggles().size() <= 1 &&
        isActiveAndEnabled())
        return;  // the last one on stays on
    isOn_ = on;
    // The others' listeners hear false before this toggle's hear true.
    if (on && group_) group_->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

ToggleGroup::~ToggleGroup() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Walks a copy, as a listener may change the group's list.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn_; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn_) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (!t->isOn_) continue;
        // Written directly, because Set would refuse to turn off the last one.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
