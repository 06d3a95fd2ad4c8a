/*
 * Turns window events and injected ones into queues of pointer, key and text events that wait
 * until they are taken. Feed maps window positions to design pixels and passes them to
 * PointerDown, PointerMove and PointerUp, which the Inject calls enter directly with design
 * pixels. Those three share the `held` map: a press is recorded there, and later moves and
 * releases are judged by it. Fingers pass through `touches` first, where each OS finger gets a
 * small pointer id. Focus, pause and quit are kept as state, and changes of the first two are also
 * told to listeners.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/Render.h"

namespace engine {
namespace {

constexpr size_t kMaxQueued = 4096;  // nobody consuming: the oldest events go

struct Held {
    // The last position seen, from which the next move's delta is taken.
    Vec2 position;
};

struct Touch {
    int pointerId;
    Vec2 position;
};

struct ListenerEntry {
    int id;
    bool pause;  // a pause listener, else a focus listener
    Input::Listener listener;
};

struct InputState {
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    std::vector<std::string> texts;
    std::map<int, Held> held;          // pointer id -> state, for presses that started in the design area
    std::map<int64_t, Touch> touches;  // OS finger id -> pointer
    Vec2 mouse;
    bool textInput = false;
    bool focus = true;
    bool paused = false;
    bool quit = false;
    // Numbering starts over after Reset, so a listener id must not be kept across it.
    int nextListener = 1;
    std::vector<ListenerEntry> listeners;
};

InputState& State() {
    static InputState s;
    return s;
}

template <typename T>
void Push(std::vector<T>& queue, T item) {
    if (queue.size() >= kMaxQueued) queue.erase(queue.begin());
    queue.push_back(std::move(item));
}

// Buttons other than 2 and 3, extra side buttons included, count as the left one.
int MouseId(int button) {
    switch (button) {
        case 2:
            return kMouseMiddle;
        case 3:
            return kMouseRight;
        default:
            return kMouseLeft;
    }
}

bool IsMouse(int id) {
    // Fingers get ids from 0 up, so the sign alone tells the mouse apart.
    return id < 0;
}

// The pointer state machine shared by the OS path and injection.
void PointerDown(int id, Vec2 p) {
    InputState& s = State();
    if (!Letterbox::InDesign(p) || s.held.count(id)) return;  // in the bars, or already down
    // Takes effect at once: PointerHeld is already true while the Down event still waits in the
    // queue.
    s.held[id] = {p};
    PointerEvent e;
    e.type = PointerEventType::Down;
    e.pointerId = id;
    e.position = p;
    e.pressed = true;
    e.mouse = IsMouse(id);
    Push(s.pointers, e);
}

// A held pointer goes on reporting moves outside the design area, so a drag is not cut off at the
// bars. An unheld mouse reports hovering, inside the area only and without setting `pressed`.
void PointerMove(int id, Vec2 p) {
    InputState& s = State();
    PointerEvent e;
    e.type = PointerEventType::Move;
    e.pointerId = id;
    e.position = p;
    e.mouse = IsMouse(id);
    auto it = s.held.find(id);
    if (it != s.held.end()) {
        // A press at (100, 100) followed by moves to (110, 105) and (115, 105) gives deltas (10,
        // 5) and (5, 0).
        e.delta = {p.x - it->second.position.x, p.y - it->second.position.y};
        e.pressed = true;
        it->second.position = p;
    } else if (!e.mouse || !Letterbox::InDesign(p)) {
        return;  // a finger that never went down, or a hover over the bars
    }
    Push(s.pointers, e);
}

// There is no test of the design area here: a release over the bars must still end the press, or
// the pointer would stay held.
void PointerUp(int id, Vec2 p) {
    InputState& s = State();
    if (!s.held.erase(id)) return;  // its press was ignored
    PointerEvent e;
    e.type = PointerEventType::Up;
    e.pointerId = id;
    e.position = p;
    e.mouse = IsMouse(id);
    Push(s.pointers, e);
}

void Scroll(Vec2 p, Vec2 amount) {
    if (!Letterbox::InDesign(p)) return;
    PointerEvent e;
    e.type = PointerEventType::Scroll;
    // A wheel has no button of its own, so its events carry the left button's id, as hovering
    // does.
    e.pointerId = kMouseLeft;
    e.position = p;
    e.scroll = amount;
    e.mouse = true;
    Push(State().pointers, e);
}

// Ctrl+wheel on a desktop stands in for two fingers: each notch away from the user spreads them
// by a tenth, towards the user brings them closer.
void WheelPinch(Vec2 p, float notches) {
    if (!Letterbox::InDesign(p) || notches == 0) return;
    PointerEvent e;
    e.type = PointerEventType::Pinch;
    e.pointerId = kMouseLeft;
    e.position = p;
    // Notches multiply, so equal steps out and back cancel: with a step of 1.1, two notches give
    // 1.21.
    e.pinchScale = std::pow(kWheelPinchStep, notches);
    // The distance that fingers kWheelPinchSpan apart would gain at this scale, so both kinds of
    // pinch report a comparable delta.
    e.pinchDelta = kWheelPinchSpan * (e.pinchScale - 1);
    e.mouse = true;
    Push(State().pointers, e);
}

// Gives the smallest id no touch uses: with 0 and 2 taken, the first pass rejects 0 and the second
// returns 1. The id of a lifted finger is thus used again.
int FreeTouchId() {
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [f, t] : State().touches) taken = taken || t.pointerId == id;
        if (!taken) return id;
    }
    return id;
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void FingerDown(int64_t finger, Vec2 p) {
    InputState& s = State();
    // A finger that lands in the bars is not entered in `touches`, so its later moves and release
    // end at their lookups.
    if (s.touches.count(finger) || !Letterbox::InDesign(p)) return;
    int id = FreeTouchId();
    s.touches[finger] = {id, p};
    PointerDown(id, p);
}

void FingerMove(int64_t finger, Vec2 p) {
    InputState& s = State();
    auto it = s.touches.find(finger);
    if (it == s.touches.end()) return;
    // With two touches, the change of their distance is a pinch.
    const Touch* other = nullptr;
    // With exactly two touches this finds the other finger; with more it is just the last one met,
    // and the size check below leaves before using it.
    for (auto& [f, t] : s.touches) {
        if (f != finger) other = &t;
    }
    // Saved before it is overwritten, because the old distance is measured from it. When both
    // fingers move, each one's event is measured against the latest position of the other.
    Vec2 before = it->second.position;
    it->second.position = p;
    PointerMove(it->second.pointerId, p);
    if (s.touches.size() != 2 || !other) return;
    // With the other finger at (0, 0), a move from (100, 0) to (150, 0) gives distances 100 and
    // 150: a delta of 50, a scale of 1.5 and a centre at (75, 0).
    float d0 = Distance(before, other->position), d1 = Distance(p, other->position);
    PointerEvent e;
    e.type = PointerEventType::Pinch;
    e.pointerId = it->second.pointerId;
    e.position = {(p.x + other->position.x) / 2, (p.y + other->position.y) / 2};
    e.pinchDelta = d1 - d0;
    // Fingers that started on the same point have distance 0; a scale of 1 avoids the division.
    e.pinchScale = d0 > 0 ? d1 / d0 : 1;
    e.pressed = true;
    Push(s.pointers, e);
}

void FingerUp(int64_t finger, Vec2 p) {
    InputState& s = State();
    auto it = s.touches.find(finger);
    if (it == s.touches.end()) return;
    // Copied out first, since erasing invalidates the iterator.
    int id = it->second.pointerId;
    s.touches.erase(it);
    PointerUp(id, p);
}

void Notify(bool pause, bool value) {
    auto listeners = State().listeners;  // a listener may add or remove listeners
    // Because this walks a copy, a listener removed by an earlier one in the same round is still
    // called this once.
    for (auto& l : listeners) {
        if (l.pause == pause && l.listener) l.listener(value);
    }
}

Vec2 FingerToDesign(const RawEvent& e) {
    Letterbox l = Render::letterbox();
    // Finger positions come as fractions of the window: 0.5 in a window 800 wide is pixel 400
    // before the letterbox mapping.
    return l.WindowToDesign({e.x * l.windowW, e.y * l.windowH});
}

}  // namespace

void Input::Feed(const RawEvent& e) {
    InputState& s = State();
    // One input path: each device reports through its own events only.
    bool mouseEvent = e.type == RawEventType::MouseDown || e.type == RawEventType::MouseUp ||
                      e.type == RawEventType::MouseMove || e.type == RawEventType::MouseWheel;
    bool fingerEvent = e.type == RawEventType::FingerDown || e.type == RawEventType::FingerUp ||
                       e.type == RawEventType::FingerMove;
    if ((mouseEvent || fingerEvent) && e.synthetic) return;
    // Meaningful for mouse events only; fingers are mapped by FingerToDesign, and the other cases
    // ignore it.
    Vec2 mouse = Render::letterbox().WindowToDesign({e.x, e.y});
    switch (e.type) {
        case RawEventType::MouseDown:
            // Stored even when the press is then ignored, so MousePosition can lie in the bars.
            s.mouse = mouse;
            PointerDown(MouseId(e.button), mouse);
            break;
        case RawEventType::MouseUp:
            s.mouse = mouse;
            PointerUp(MouseId(e.button), mouse);
            break;
        case RawEventType::MouseMove: {
            s.mouse = mouse;
            bool any = false;
            // With several buttons down, each held one gets its own Move event, so every drag has
            // its own delta. With none held, a single hover goes out under the left button's id.
            for (int id : {kMouseLeft, kMouseRight, kMouseMiddle}) {
                if (s.held.count(id)) PointerMove(id, mouse), any = true;
            }
            if (!any) PointerMove(kMouseLeft, mouse);
            break;
        }
        case RawEventType::MouseWheel:
            if (e.ctrl) {
                WheelPinch(mouse, e.dy);
            } else {
                Scroll(mouse, {e.dx, e.dy});
            }
            break;
        case RawEventType::FingerDown:
            FingerDown(e.finger, FingerToDesign(e));
            break;
        case RawEventType::FingerMove:
            FingerMove(e.finger, FingerToDesign(e));
            break;
        case RawEventType::FingerUp:
            FingerUp(e.finger, FingerToDesign(e));
            break;
        case RawEventType::KeyDown:
        case RawEventType::KeyUp: {
            KeyEvent k;
            k.key = e.key;
            k.name = e.text;
            k.down = e.type == RawEventType::KeyDown;
            k.repeat = e.repeat;
            k.shift = e.shift;
            k.ctrl = e.ctrl;
            Push(s.keys, k);
            break;
        }
        case RawEventType::TextInput:
            // Text is dropped while text input is off, whereas key events are queued either way.
            if (s.textInput) Push(s.texts, e.text);
            break;
        case RawEventType::FocusGained:
        case RawEventType::FocusLost: {
            bool focus = e.type == RawEventType::FocusGained;
            // Repeats of the current state stop here, so listeners hear only changes. The new
            // value is stored before Notify, so a listener that asks hasFocus() gets the new
            // answer.
            if (focus == s.focus) break;
            s.focus = focus;
            Notify(false, focus);
            break;
        }
        case RawEventType::Minimized:
        case RawEventType::Restored: {
            bool pause = e.type == RawEventType::Minimized;
            // The same order as for focus: drop repeats, store, then notify the pause listeners.
            if (pause == s.paused) break;
            s.paused = pause;
            Notify(true, pause);
            break;
        }
        case RawEventType::Quit:
            s.quit = true;
            break;
    }
}

void Input::InjectPointerDown(int id, Vec2 p) {
    // Negative ids stand for the mouse, so MousePosition follows injected events as it does real
    // ones.
    if (id < 0) State().mouse = p;
    PointerDown(id, p);
}
void Input::InjectPointerMove(int id, Vec2 p) {
    if (id < 0) State().mouse = p;
    PointerMove(id, p);
}
void Input::InjectPointerUp(int id, Vec2 p) {
    if (id < 0) State().mouse = p;
    PointerUp(id, p);
}
void Input::InjectScroll(Vec2 p, Vec2 amount) {
    Scroll(p, amount);
}

void Input::InjectKey(const std::string& name) {
    RawEvent e;
    e.type = RawEventType::KeyDown;
    e.key = KeyFromName(name);
    // The name travels along as given, so a key that maps to Key::Unknown can still be told by it.
    e.text = name;
    Feed(e);
    e.type = RawEventType::KeyUp;
    Feed(e);
}

// Passes through Feed, so the text is lost unless text input is active at that moment.
void Input::InjectText(const std::string& text) {
    RawEvent e;
    e.type = RawEventType::TextInput;
    e.text = text;
    Feed(e);
}

std::vector<PointerEvent> Input::TakePointerEvents() {
    // Hands the whole queue over and leaves an empty one, so each event is delivered once.
    return std::exchange(State().pointers, {});
}
std::vector<KeyEvent> Input::TakeKeyEvents() {
    return std::exchange(State().keys, {});
}
std::vector<std::string> Input::TakeTextInput() {
    return std::exchange(State().texts, {});
}

bool Input::PointerHeld(int id) {
    return State().held.count(id) > 0;
}
// Answers for pressed pointers only; a hovering mouse has no entry here, and MousePosition serves
// for it.
std::optional<Vec2> Input::PointerPosition(int id) {
    auto& held = State().held;
    auto it = held.find(id);
    if (it == held.end()) return std::nullopt;
    return it->second.position;
}
int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}
Vec2 Input::MousePosition() {
    return State().mouse;
}

bool Input::textInputActive() {
    return State().textInput;
}
void SetTextInputState(bool on) {
    State().textInput = on;
}

int Input::AddFocusListener(Listener l) {
    InputState& s = State();
    s.listeners.push_back({s.nextListener, false, std::move(l)});
    // The entry above was stored with the value before this increment, so the caller gets the same
    // id.
    return s.nextListener++;
}
int Input::AddPauseListener(Listener l) {
    InputState& s = State();
    s.listeners.push_back({s.nextListener, true, std::move(l)});
    return s.nextListener++;
}
void Input::RemoveListener(int id) {
    // Focus and pause listeners draw their ids from one counter, so the id alone finds the entry;
    // an unknown id removes nothing.
    std::erase_if(State().listeners, [id](const ListenerEntry& e) { return e.id == id; });
}
bool Input::hasFocus() {
    return State().focus;
}
bool Input::paused() {
    return State().paused;
}
bool Input::quitRequested() {
    // Once set by a Quit event, this stays true until Reset.
    return State().quit;
}

void Input::Reset() {
    // Read before the state is wiped, or the flag would already be false and StopTextInput would
    // not be called.
    bool text = State().textInput;
    State() = {};
    if (text) StopTextInput();
}

Key KeyFromName(const std::string& name) {
    static const std::map<std::string, Key> names = {
        {"backspace", Key::Backspace},
        {"delete", Key::Delete},
        {"return", Key::Return},
        {"enter", Key::Return},
        {"escape", Key::Escape},
        {"esc", Key::Escape},
        {"tab", Key::Tab},
        {"space", Key::Space},
        {"left", Key::Left},
        {"right", Key::Right},
        {"up", Key::Up},
        {"down", Key::Down},
        {"home", Key::Home},
        {"end", Key::End},
    };
    std::string lower;
    // The table's names are lower case, so any spelling of the case matches; the cast is needed
    // because tolower is undefined for negative char values.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = names.find(lower);
    return it == names.end() ? Key::Unknown : it->second;
}

}  // namespace engine
