#pragma once
// Raw input: OS events become one pointer stream (mouse buttons and fingers as pointer ids, wheel
// as scroll, two touches or Ctrl+wheel as pinch), key presses, text input, and application focus /
// pause.
// One input path: mouse events come only from mice and finger events only from touch screens;
// copies the OS makes from the other device are dropped, so nothing counts twice. Positions are in
// design coordinates through the letterbox; a press in the letterbox bars is ignored, together with
// the rest of its gesture. The UI event system takes the pointer queue once per frame.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvents.h"

namespace engine {

class Input {
public:
    // Drains the OS event queue (nothing while no SDL video runs). The frame calls it first.
    static void PollOsEvents();
    static void Feed(const RawEvent& event);

    // Synthetic input at design coordinates, through the same path as real input (test driver,
    // scripts).
    static void InjectPointerDown(int pointerId, Vec2 design);
    static void InjectPointerMove(int pointerId, Vec2 design);
    static void InjectPointerUp(int pointerId, Vec2 design);
    static void InjectScroll(Vec2 design, Vec2 amount);
    static void InjectKey(const std::string& name);  // a press and release
    static void InjectText(const std::string& text);

    static std::vector<PointerEvent> TakePointerEvents();
    static std::vector<KeyEvent> TakeKeyEvents();
    static std::vector<std::string> TakeTextInput();

    static bool PointerHeld(int pointerId);
    static std::optional<Vec2> PointerPosition(int pointerId);
    static int TouchCount();
    static Vec2 MousePosition();  // design coordinates of the last mouse position

    // Text entry for input fields: text events are kept only while it is on.
    static void StartTextInput();
    static void StopTextInput();
    static bool textInputActive();

    // Focus: true on gained, false on lost. Pause: true on minimise, false on restore.
    using Listener = std::function<void(bool)>;
    static int AddFocusListener(Listener listener);
    static int AddPauseListener(Listener listener);
    static void RemoveListener(int id);
    static bool hasFocus();
    static bool paused();
    static bool quitRequested();

    static void Reset();  // drops queues, held pointers, listeners and flags
};

}  // namespace engine
