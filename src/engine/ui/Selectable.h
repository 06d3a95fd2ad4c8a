#pragma once
// Base of the interactive widgets: the interactable flag (also taken from canvas groups above), the
// target graphic and its colour transition (normal, highlighted, pressed, disabled tints).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable itself and under canvas groups that allow interaction.
    bool IsInteractable() const;

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };
    ColorBlock colors;
    bool pressed() const { return pressed_; }

    void OnCloned(const CloneMap& map) override { target_ = map.Map(target_.get()); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    // The colours are public fields, so the tint is picked again each frame; the canvas groups
    // above are read again only after the tree or a group's settings changed.
    void Update() override;
    void ApplyTint();  // now, from the current state

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Handle<Component> target_;
    bool groupsAllow_ = true;  // the canvas groups above allow interaction, as last read
    uint64_t treeSeen_ = ~uint64_t{0}, groupsSeen_ = 0;

    void Tint(bool interactable);
};

}  // namespace engine
