/*
 * Forwards a pointer click to Press, which ignores it while the button is inactive or not
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine
