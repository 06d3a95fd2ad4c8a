/*
 * Colours a widget's graphic by whether it may be used, is pressed or is hovered. Pointer handlers
 * and setters change their state and retint at once, while Update retints each frame with a cached
 * answer from the canvas groups above. Both ways end in Tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Of(node()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
    ApplyTint();
}

Graphic* Selectable::targetGraphic() const {
    // With no live target set, the node's own Graphic is looked up on each call.
    if (Component* c = target_.get()) return static_cast<Graphic*>(c);
    return node()->GetComponent<Graphic>();
}

void Selectable::Update() {
    if (treeSeen_ != Scene::TreeVersion() || groupsSeen_ != CanvasGroup::SettingsVersion()) {
        treeSeen_ = Scene::TreeVersion();
        groupsSeen_ = CanvasGroup::SettingsVersion();
        groupsAllow_ = CanvasGroup::Of(node()).interactable;
    }
    Tint(interactable_ && groupsAllow_);
}

void Selectable::ApplyTint() {
    Tint(IsInteractable());
}

void Selectable::Tint(bool interactable) {
    Graphic* g = targetGraphic();
    if (!g) return;
    // Disabled beats pressed and pressed beats hovered, so a held widget keeps its pressed colour
    // after the pointer leaves it.
    Color c = !interactable ? colors.disabled
              : pressed_        ? colors.pressed
              : hovered_        ? colors.highlighted
                                : colors.normal;
    g->SetTransitionTint(c);
}

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Hover has no such check, so the highlight shows as soon as interaction returns.
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

}  // namespace engine
