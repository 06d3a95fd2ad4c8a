#pragma once
// What input produces each frame, in design coordinates (720x1280, origin top-left, y down).

#include <cstdint>
#include <string>

#include "engine/render/Geometry.h"

namespace engine {

// Pointer ids: fingers are 0, 1, 2... (the lowest free number at touch-down); mouse buttons are
// negative: left -1, right -2, middle -3.
constexpr int kMouseLeft = -1;
constexpr int kMouseRight = -2;
constexpr int kMouseMiddle = -3;

enum class PointerEventType { Down, Move, Up, Scroll, Pinch };

// Ctrl+wheel as a pinch: the scale per notch, and the finger span its delta is measured against.
constexpr float kWheelPinchStep = 1.1f;
constexpr float kWheelPinchSpan = 200;

struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    int pointerId = kMouseLeft;
    Vec2 position;         // design coordinates (Pinch: the centre of the two touches, or the mouse)
    Vec2 delta;            // Move: change of position since the last event of this pointer
    Vec2 scroll;           // Scroll: wheel amount, y > 0 away from the user (content moves down)
    float pinchScale = 1;  // Pinch: distance between the touches now / before
    float pinchDelta = 0;  // Pinch: change of that distance in design units
    bool pressed = false;  // Move: the pointer is held (false: a mouse hovering)
    bool mouse = false;
};

enum class Key { Unknown, Backspace, Delete, Return, Escape, Tab, Space, Left, Right, Up, Down, Home, End };

struct KeyEvent {
    Key key = Key::Unknown;
    std::string name;  // the key's name, e.g. "Return", "A"
    bool down = true;
    bool repeat = false;
    bool shift = false, ctrl = false;
};

// Parses a key name as scripts write it ("Return"/"Enter", "Backspace", "Escape", "Left", ...).
Key KeyFromName(const std::string& name);

// One OS event as the engine sees it, without SDL types (the SDL pump translates to this; tests feed
// it directly).
enum class RawEventType {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel,
    FingerDown,
    FingerUp,
    FingerMove,
    KeyDown,
    KeyUp,
    TextInput,
    FocusGained,
    FocusLost,
    Minimized,
    Restored,
    Quit,
};

struct RawEvent {
    RawEventType type = RawEventType::MouseMove;
    float x = 0, y = 0;      // mouse and wheel: window coordinates; finger: fraction of the window
    float dx = 0, dy = 0;    // wheel: amount (y > 0 away from the user); with ctrl a pinch
    int button = 1;          // mouse: 1 left, 2 middle, 3 right
    int64_t finger = 0;      // finger: the OS's finger id
    bool synthetic = false;  // made by the OS from the other device (mouse from touch, touch from mouse)
    Key key = Key::Unknown;
    std::string text;  // key name or entered text
    bool repeat = false, shift = false, ctrl = false;
};

}  // namespace engine
