#pragma once
// A toggle: a click flips it (within a group, turning one on turns the others off; the last one on
// stays on unless the group allows switching off). Its graphic (the check mark) shows while on.

#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    HM_CLONEABLE(Toggle)
    Toggle() = default;
    Toggle(const Toggle& o) : Selectable(o), isOn_(o.isOn_), graphic_(o.graphic_), clonedGroup_(o.group_) {}
    ~Toggle() override;
    void OnCloned(const CloneMap& map) override;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Graphic* graphic() const;
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* g);

    UiEvent<bool> onValueChanged;
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = true;
    Handle<Component> graphic_;
    ToggleGroup* group_ = nullptr;
    ToggleGroup* clonedGroup_ = nullptr;
};

class ToggleGroup : public Component {
public:
    HM_CLONEABLE(ToggleGroup)
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff_(o.allowSwitchOff_) {}
    ~ToggleGroup() override;
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
