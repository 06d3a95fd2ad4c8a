#pragma once
// One pointer's event as UI handlers receive it, and the handler interfaces a component implements
// to receive events of its node (or of a descendant that has no handler of that kind itself).
// Positions and deltas are screen pixels with y up (the UI space), as game code expects; the
// canvas-unit delta is the pixel delta divided by the canvas scale factor.

#include "engine/core/Math.h"

namespace engine {

class Node;

struct PointerEventData {
    int pointerId = -1;     // fingers 0, 1...; the mouse's left button -1
    Vec2 position;          // screen pixels, y up
    Vec2 screenPosition;    // the same point, y down (design coordinates of the input)
    Vec2 delta;             // since the last event of this pointer, pixels, y up
    Vec2 canvasDelta;       // delta in canvas units
    Vec2 pressPosition;     // where the press began, y up
    Vec2 scrollDelta;       // wheel amount (y > 0 away from the user)
    float scaleFactor = 1;  // of the canvas the event is for
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    Node* pointerEnter = nullptr;     // the node under the pointer
    Node* pointerPress = nullptr;     // the node that took the press
    Node* rawPointerPress = nullptr;  // the node hit at the press
    Node* pointerDrag = nullptr;      // the node receiving drags
    bool used = false;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData&) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData&) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData&) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData&) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Keyboard-style events for the selected node (sent by EventSystem::SendMove/SendSubmit/SendCancel).
enum class MoveDirection { Left, Up, Right, Down };
struct IUpdateSelectedHandler {
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};
struct IMoveHandler {
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveDirection) = 0;
};
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};
struct ICancelHandler {
    virtual ~ICancelHandler() = default;
    virtual void OnCancel() = 0;
};

}  // namespace engine
