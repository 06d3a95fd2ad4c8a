/*
 * Translates UI callbacks into flags: each handler passes the flag of its own event to React and
 * drops the event data. React is left to the inheriting component, which compares the flag with
 * those it listens for, so the handlers fire for unwanted events too and filter nothing
 * themselves. No state is kept between events, so a handler doesn't depend on which one ran before
 * it.
 */
#include "ui/uiec/UIECEventReceiver.h"

#include "ui/uiec/UIECTypes.h"

namespace UIEC {

void UIECEventReceiver::OnPointerEnter(engine::PointerEventData&) { React(UIECUseEvents::OnPointerEnter); }
void UIECEventReceiver::OnPointerExit(engine::PointerEventData&) { React(UIECUseEvents::OnPointerExit); }
void UIECEventReceiver::OnPointerUp(engine::PointerEventData&) { React(UIECUseEvents::OnPointerUp); }
void UIECEventReceiver::OnPointerDown(engine::PointerEventData&) { React(UIECUseEvents::OnPointerDown); }
void UIECEventReceiver::OnPointerClick(engine::PointerEventData&) { React(UIECUseEvents::OnPointerClick); }
void UIECEventReceiver::OnInitializePotentialDrag(engine::PointerEventData&) {
    React(UIECUseEvents::OnInitializePotentialDrag);
}
void UIECEventReceiver::OnBeginDrag(engine::PointerEventData&) { React(UIECUseEvents::OnBeginDrag); }
void UIECEventReceiver::OnDrag(engine::PointerEventData&) { React(UIECUseEvents::OnDrag); }
void UIECEventReceiver::OnEndDrag(engine::PointerEventData&) { React(UIECUseEvents::OnEndDrag); }
void UIECEventReceiver::OnDrop(engine::PointerEventData&) { React(UIECUseEvents::OnDrop); }
void UIECEventReceiver::OnScroll(engine::PointerEventData&) { React(UIECUseEvents::OnScroll); }
void UIECEventReceiver::OnUpdateSelected() { React(UIECUseEvents::OnUpdateSelected); }
void UIECEventReceiver::OnSelect() { React(UIECUseEvents::OnSelect); }
void UIECEventReceiver::OnDeselect() { React(UIECUseEvents::OnDeselect); }
// The direction is lost here: a move to the left and one to the right reach React as the same
// flag.
void UIECEventReceiver::OnMove(engine::MoveDirection) { React(UIECUseEvents::OnMove); }
void UIECEventReceiver::OnSubmit() { React(UIECUseEvents::OnSubmit); }
void UIECEventReceiver::OnCancel() { React(UIECUseEvents::OnCancel); }

}  // namespace UIEC
