#pragma once
// The UI event system: takes the frame's pointer events from input and turns them into UI events.
// Hit-testing runs over the graphics that are raycast targets, in reverse draw order (the last drawn
// catches first); inactive nodes, zero-scale nodes, nodes under a canvas group that blocks no
// raycasts and points outside a mask above catch nothing. A click needs the press and the release on
// the same node; a drag begins once the pointer has moved the drag threshold from the press, and
// then the press no longer clicks. Fingers are also kept as touches (count, positions, phases).

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class Node;

struct RaycastResult {
    Graphic* graphic = nullptr;
    Node* node = nullptr;
    int canvasSortOrder = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;        // screen pixels, y up
    Vec2 screenPosition;  // y down
    Vec2 deltaPosition;   // this frame, y up
    TouchPhase phase = TouchPhase::Began;
};

// The pinch of the frame (two fingers moving apart or together, or Ctrl+wheel on a desktop).
struct PinchGesture {
    bool active = false;  // a pinch happened this frame
    float scale = 1;      // distance now over distance at the frame's start
    float delta = 0;      // change of that distance, design pixels
    Vec2 screenPosition;  // centre of the fingers (or the mouse), y down
};

class EventSystem {
public:
    static constexpr float kDragThreshold = 10;  // pixels

    // One frame: pointer events from input, in order (the frame loop calls it).
    static void Process();

    // Everything under a screen point (design pixels, y down), topmost first.
    static std::vector<RaycastResult> RaycastAll(Vec2 screen);
    static Node* RaycastTop(Vec2 screen);
    // True when a pointer (the mouse, or any finger) is over a UI raycast target.
    static bool IsPointerOverUI(int pointerId);
    static bool IsPointerOverUI();
    // A click sent straight to `node` (its nearest click handler), as if tapped at its centre.
    static bool SendClick(Node* node);

    // The selected node (an input field being edited); pressing elsewhere deselects it.
    static Node* selected();
    static void SetSelected(Node* node);
    // Navigation, submit and cancel go to the selected node (false when nothing handles them);
    // the selected node also gets an update-selected event every processed frame.
    static bool SendMove(MoveDirection direction);
    static bool SendSubmit();
    static bool SendCancel();

    static const PinchGesture& pinch();
    static int touchCount();
    static const std::vector<Touch>& touches();
    static std::optional<PointerEventData> PointerData(int pointerId);

    static void Reset();
};

}  // namespace engine
