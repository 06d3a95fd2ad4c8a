#pragma once
// Receives every UI event kind of its node and hands it on as the UIECUseEvents flag of its name
// (the event data is not used). The pointer-move flag has no UI event: only channel steps send it.
// Being a handler of every kind, a component with this receiver takes its node's UI events from
// handlers on the node's parents, as any handler does.

#include "engine/ui/PointerEventData.h"

namespace UIEC {

class UIECEventReceiver : public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerClickHandler,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IDropHandler,
                          public engine::IScrollHandler,
                          public engine::IUpdateSelectedHandler,
                          public engine::ISelectHandler,
                          public engine::IDeselectHandler,
                          public engine::IMoveHandler,
                          public engine::ISubmitHandler,
                          public engine::ICancelHandler {
public:
    // The reaction to one UI-event flag: acts only when the component's useEvents has it.
    virtual void React(int flag) = 0;

    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerClick(engine::PointerEventData&) override;
    void OnInitializePotentialDrag(engine::PointerEventData&) override;
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData&) override;
    void OnEndDrag(engine::PointerEventData&) override;
    void OnDrop(engine::PointerEventData&) override;
    void OnScroll(engine::PointerEventData&) override;
    void OnUpdateSelected() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(engine::MoveDirection) override;
    void OnSubmit() override;
    void OnCancel() override;
};

}  // namespace UIEC
