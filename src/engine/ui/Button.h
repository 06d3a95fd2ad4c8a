#pragma once
// A button: click listeners run on a click (press and release on it) while it is interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    HM_CLONEABLE(Button)
    UiEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    void Press() {
        if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
    }
};

}  // namespace engine
