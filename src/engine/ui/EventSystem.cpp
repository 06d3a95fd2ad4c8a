/*
 * Turns raw pointer input into UI events: hover, press, click, drag, drop and scroll, plus the
 * touch list and the pinch of the frame. Process takes the queued input once a frame and hands
 * each event to a handler, which hit-tests the canvases, updates the state kept per pointer id and
 * calls the nodes' interfaces through ExecuteEvents. A press fixes the nodes that later moves and
 * the release report to. Selection is shared state of its own, changed by presses or by
 * SetSelected.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// The handles are the lasting record of the nodes involved, since a node may die between events or
// inside a callback. The raw pointers in the data are only as fresh as the last Sync.
struct Pointer {
    PointerEventData data;
    Handle<Node> enter, press, rawPress, drag;
    bool down = false;
    bool placed = false;
};

struct EventState {
    std::map<int, Pointer> pointers;
    std::vector<Touch> touches;
    Handle<Node> selected;
    PinchGesture pinch;
};

EventState& State() {
    static EventState s;
    return s;
}

// Refreshes the raw node pointers of the event data from the handles (nodes may have died).
PointerEventData& Sync(Pointer& p) {
    p.data.pointerEnter = p.enter.get();
    p.data.pointerPress = p.press.get();
    p.data.rawPointerPress = p.rawPress.get();
    p.data.pointerDrag = p.drag.get();
    return p.data;
}

float ScaleFactorFor(const Pointer& p) {
    // The dragged node decides first, then the pressed and the hovered one, so a drag keeps its
    // own canvas's scale while passing over others.
    for (Node* n : {p.drag.get(), p.press.get(), p.enter.get()}) {
        if (Canvas* c = n ? Canvas::Of(n) : nullptr) return c->scaleFactor();
    }
    auto all = Canvas::All();
    return all.empty() ? 1.0f : all.front()->scaleFactor();
}

void Place(Pointer& p, Vec2 screen) {
    Vec2 ui = Screen::ScreenToUi(screen);
    // Without an earlier position there is nothing to measure from, so the first placement gives a
    // zero delta.
    p.data.delta = p.placed ? ui - p.data.position : Vec2{};
    p.data.position = ui;
    p.data.screenPosition = screen;
    p.placed = true;
    p.data.scaleFactor = ScaleFactorFor(p);
    // Turns screen movement into canvas units: a delta of 30 at scale 1.5 becomes 20. A scale of
    // zero or less is replaced by 1 to avoid the division.
    p.data.canvasDelta = p.data.delta / (p.data.scaleFactor > 0 ? p.data.scaleFactor : 1);
}

// Exit from the old node up to the first common ancestor, then enter the new one the same way.
void UpdateHover(Pointer& p, Node* hit) {
    Node* old = p.enter.get();
    if (old == hit) return;
    // Moving between two children of one parent exits the first child and enters the second; the
    // parent, being the common ancestor, hears nothing.
    Node* common = nullptr;
    if (old && hit) {
        for (Node* n = hit; n && !common; n = n->parent())
            if (old->IsChildOf(n)) common = n;
    }
    PointerEventData& d = Sync(p);
    for (Node* n = old; n && n != common; n = n->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(n, [&](auto& h) { h.OnPointerExit(d); });
    // Changed between the two loops, so exit handlers still see the old node as pointerEnter and
    // enter handlers see the new one. The reference d views the same data, so the Sync reaches it.
    p.enter = hit;
    Sync(p);
    for (Node* n = hit; n && n != common; n = n->parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(n, [&](auto& h) { h.OnPointerEnter(d); });
}

void TouchEvent(int id, Vec2 screen, TouchPhase phase) {
    if (id < 0) return;
    auto& ts = State().touches;
    auto it = std::find_if(ts.begin(), ts.end(), [id](const Touch& t) { return t.fingerId == id; });
    Vec2 ui = Screen::ScreenToUi(screen);
    if (it == ts.end()) {
        ts.push_back({id, ui, screen, {}, phase});
        return;
    }
    // Several events can arrive for one finger in a frame, so the delta adds up until Process
    // clears it.
    it->deltaPosition += ui - it->position;
    it->position = ui;
    it->screenPosition = screen;
    // A move in the same frame must not hide that the touch began; an end does replace it.
    if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
}

void HandleDown(int id, Vec2 screen) {
    EventState& s = State();
    Pointer& p = s.pointers[id];
    // Starts a fresh gesture, but the hover handle outside the data survives, so UpdateHover can
    // still send exits for the previous node.
    p.data = PointerEventData{};
    p.data.pointerId = id;
    p.placed = false;
    Node* hit = EventSystem::RaycastTop(screen);
    Place(p, screen);
    UpdateHover(p, hit);
    // A press outside the selected node, or on nothing, clears the selection before the press
    // handlers run.
    if (Node* sel = s.selected.get(); sel && (!hit || !hit->IsChildOf(sel)))
        EventSystem::SetSelected(nullptr);

    p.data.pressPosition = p.data.position;
    p.data.eligibleForClick = true;
    p.rawPress = hit;
    PointerEventData& d = Sync(p);
    Node* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(d); });
    // With no pointer-down handler in the hierarchy, the click handler counts as pressed, so that
    // HandleUp can match it on release.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    p.press = pressed;
    // Looked up separately from the press, so the two may differ, as with a button inside a
    // scrolling list.
    p.drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    p.down = true;
    Sync(p);
    if (Node* drag = p.drag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](auto& h) { h.OnInitializePotentialDrag(d); });
}

void HandleMove(int id, Vec2 screen) {
    Pointer& p = State().pointers[id];
    if (!p.down && id >= 0) return;  // a finger that is not down has no hover
    p.data.pointerId = id;
    Place(p, screen);
    UpdateHover(p, EventSystem::RaycastTop(screen));
    if (!p.down) return;
    PointerEventData& d = Sync(p);
    Node* drag = p.drag.get();
    if (!drag) return;
    if (!d.dragging) {
        Vec2 moved = d.position - d.pressPosition;
        // Measured from the press position, not from the last move, so slow movement also adds up
        // to a drag.
        if (d.useDragThreshold && moved.Length() < EventSystem::kDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A drag taken by another node ends the press: the pressed node gets its pointer-up now
        // and no click will follow. If one node handles both, it stays eligible for the click.
        if (Node* press = p.press.get(); press != drag) {
            if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            p.press = nullptr;
            p.rawPress = nullptr;
        }
    }
    // Read from the handle again, since the callbacks above may have destroyed the node. The move
    // that begins a drag also delivers its first OnDrag.
    if ((drag = p.drag.get())) {
        Sync(p);
        ExecuteEvents::Execute<IDragHandler>(drag, [&](auto& h) { h.OnDrag(d); });
    }
}

void HandleUp(int id, Vec2 screen) {
    EventState& s = State();
    auto it = s.pointers.find(id);
    // A release without a matching press is ignored.
    if (it == s.pointers.end() || !it->second.down) return;
    Pointer& p = it->second;
    Place(p, screen);
    Node* hit = EventSystem::RaycastTop(screen);
    PointerEventData& d = Sync(p);
    if (Node* press = p.press.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
        Node* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        // A click needs the release to lead to the same handler as the press. Pressing a button's
        // label and releasing on its icon still clicks when both lead up to the button. The handle
        // is read again because OnPointerUp may have destroyed the node.
        if (p.press.get() == clickHandler && d.eligibleForClick) {
            ++d.clickCount;
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](auto& h) { h.OnPointerClick(d); });
        }
    }
    Sync(p);
    if (d.dragging && p.drag.get()) {
        // The drop goes to whatever lies under the pointer and comes before the end of the drag,
        // so a drop handler still sees the dragged node in the data. The handle is then checked
        // again in case the drop destroyed it.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](auto& h) { h.OnDrop(d); });
        if (Node* drag = p.drag.get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.eligibleForClick = false;
    p.press = p.rawPress = p.drag = nullptr;
    p.down = false;
    if (id >= 0) {
        // A lifted finger leaves everything it hovered and is forgotten. The erase comes last
        // because p and d refer into the entry. A mouse pointer stays, with its hover updated.
        UpdateHover(p, nullptr);
        s.pointers.erase(id);
    } else {
        UpdateHover(p, hit);
    }
}

void HandleScroll(Vec2 screen, Vec2 amount) {
    // Scrolling shares the left button's pointer, so it also updates the mouse hover. The amount
    // is set only around the callback, so later events don't carry it.
    Pointer& p = State().pointers[kMouseLeft];
    p.data.pointerId = kMouseLeft;
    Place(p, screen);
    Node* hit = EventSystem::RaycastTop(screen);
    UpdateHover(p, hit);
    PointerEventData& d = Sync(p);
    d.scrollDelta = amount;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](auto& h) { h.OnScroll(d); });
    d.scrollDelta = {};
}

}  // namespace

void EventSystem::Process() {
    EventState& s = State();
    // Ended touches are removed one Process later, so code can see the end for a frame. The
    // remaining ones count as stationary until an event says otherwise.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.pinch = {};
    // Runs before the early return below, so the selected node is updated even in frames without
    // input.
    if (Node* sel = s.selected.get())
        ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [](auto& h) { h.OnUpdateSelected(); });
    auto events = Input::TakePointerEvents();
    if (events.empty()) return;
    // Hit-testing needs current placement, and layouts may have changed since the last pass.
    Canvas::RefreshAll();
    for (const PointerEvent& e : events) {
        Vec2 at = e.position;
        // Only fingers and the left mouse button press, click and drag the UI.
        bool otherButton = e.pointerId == kMouseRight || e.pointerId == kMouseMiddle;
        if (otherButton && e.type != PointerEventType::Scroll) continue;
        switch (e.type) {
            case PointerEventType::Down:
                TouchEvent(e.pointerId, at, TouchPhase::Began);
                HandleDown(e.pointerId, at);
                break;
            case PointerEventType::Move:
                TouchEvent(e.pointerId, at, TouchPhase::Moved);
                HandleMove(e.pointerId, at);
                break;
            case PointerEventType::Up:
                TouchEvent(e.pointerId, at, TouchPhase::Ended);
                HandleUp(e.pointerId, at);
                break;
            case PointerEventType::Scroll:
                HandleScroll(at, e.scroll);
                break;
            case PointerEventType::Pinch:
                s.pinch.active = true;
                // Several pinch events in a frame combine: factors 1.1 and 1.2 scale by 1.32,
                // while the deltas add up.
                s.pinch.scale *= e.pinchScale;
                s.pinch.delta += e.pinchDelta;
                s.pinch.screenPosition = at;
                break;
        }
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<RaycastResult> hits;
    for (Canvas* c : Canvas::All()) {
        c->Walk([&](const Canvas::Visit& v) {
            if (!v.group.blocksRaycasts || (v.clipped && !v.clip.Contains(screen))) return;
            for (Graphic* g : v.node->GetComponents<Graphic>()) {
                if (g->enabled() && g->raycastTarget() && g->Raycast(screen))
                    hits.push_back({g, v.node, c->sortOrder()});
            }
        });
    }
    // The walk collects hits in draw order, so reversing puts the topmost graphic first, which
    // RaycastTop relies on.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Node* EventSystem::RaycastTop(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().node;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    auto& ps = State().pointers;
    auto it = ps.find(pointerId);
    return it != ps.end() && it->second.enter.get() != nullptr;
}

bool EventSystem::IsPointerOverUI() {
    for (auto& [id, p] : State().pointers)
        if (p.enter.get()) return true;
    return false;
}

// Clicks without hit-testing, so it works on a covered node too. The handler may be an ancestor,
// but the position is the centre of the given node. True means a handler was found, not that it
// acted on the click.
bool EventSystem::SendClick(Node* node) {
    Node* h = ExecuteEvents::GetEventHandler<IPointerClickHandler>(node);
    if (!h) return false;
    PointerEventData d;
    if (const RectTransform* rt = node->rectTransform()) {
        Rect r = rt->ScreenRect();
        d.screenPosition = r.center();
        d.position = Screen::ScreenToUi(d.screenPosition);
        d.pressPosition = d.position;
    }
    d.pointerPress = d.rawPointerPress = d.pointerEnter = h;
    d.eligibleForClick = true;
    d.clickCount = 1;
    ExecuteEvents::Execute<IPointerClickHandler>(h, [&](auto& x) { x.OnPointerClick(d); });
    return true;
}

Node* EventSystem::selected() {
    return State().selected.get();
}

void EventSystem::SetSelected(Node* node) {
    EventState& s = State();
    Node* old = s.selected.get();
    if (old == node) return;
    // Stored before the callbacks, so a handler that asks for the selection already gets the new
    // node. The check above keeps selecting the same node again from sending events.
    s.selected = node;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](auto& h) { h.OnDeselect(); });
    if (node) ExecuteEvents::Execute<ISelectHandler>(node, [](auto& h) { h.OnSelect(); });
}

bool EventSystem::SendMove(MoveDirection d) {
    return ExecuteEvents::Execute<IMoveHandler>(selected(), [d](auto& h) { h.OnMove(d); });
}

bool EventSystem::SendSubmit() {
    return ExecuteEvents::Execute<ISubmitHandler>(selected(), [](auto& h) { h.OnSubmit(); });
}

bool EventSystem::SendCancel() {
    return ExecuteEvents::Execute<ICancelHandler>(selected(), [](auto& h) { h.OnCancel(); });
}

const PinchGesture& EventSystem::pinch() {
    return State().pinch;
}

int EventSystem::touchCount() {
    return static_cast<int>(State().touches.size());
}
const std::vector<Touch>& EventSystem::touches() {
    return State().touches;
}

std::optional<PointerEventData> EventSystem::PointerData(int pointerId) {
    auto& ps = State().pointers;
    auto it = ps.find(pointerId);
    if (it == ps.end()) return std::nullopt;
    // Synced first so that dead nodes don't linger in it, then returned as a copy that later
    // events leave unchanged.
    return Sync(it->second);
}

void EventSystem::Reset() {
    // Drops pointers, touches and selection without sending exit, pointer-up or deselect events.
    State() = EventState{};
}

}  // namespace engine
