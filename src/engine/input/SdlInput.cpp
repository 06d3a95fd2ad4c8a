// The OS side of input: SDL events translated into RawEvents, and SDL's text input switch.
#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Codes without a case give Unknown, and such keys are then told apart by the name Translate
// stores in text: the A key arrives as Unknown with "A". Keypad Enter shares Return, and the
// Android back button shares Escape, so one check on Key serves both.
Key KeyFromSdl(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Unknown;
    }
}

// Fills only the fields its event type uses and leaves the rest of out as they were, so the caller
// must pass a freshly constructed RawEvent. False means the engine has no use for the event, and
// out is then not to be fed.
bool Translate(const SDL_Event& ev, RawEvent& out) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.type = ev.type == SDL_MOUSEBUTTONDOWN ? RawEventType::MouseDown : RawEventType::MouseUp;
            out.x = float(ev.button.x), out.y = float(ev.button.y);
            out.button = ev.button.button;
            // SDL marks the mouse events it makes from touches with this id; the flag lets the
            // receiver drop them, or one tap would count as finger and mouse.
            out.synthetic = ev.button.which == SDL_TOUCH_MOUSEID;
            return true;
        case SDL_MOUSEMOTION:
            out.type = RawEventType::MouseMove;
            out.x = float(ev.motion.x), out.y = float(ev.motion.y);
            out.synthetic = ev.motion.which == SDL_TOUCH_MOUSEID;
            return true;
        case SDL_MOUSEWHEEL: {
            out.type = RawEventType::MouseWheel;
            // The wheel's mouse position is in window coordinates, like the other mouse events.
            out.x = float(ev.wheel.mouseX), out.y = float(ev.wheel.mouseY);
            // With flipped (natural) scrolling SDL reports the amounts negated. Multiplying by -1
            // restores the sign rule of RawEvent: a flipped preciseY of -1 becomes 1, away from
            // the user.
            float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The precise amounts keep fractions of a notch, which smooth wheels and touchpads
            // send; the integer fields would lose them.
            out.dx = ev.wheel.preciseX * flip, out.dy = ev.wheel.preciseY * flip;
            out.synthetic = ev.wheel.which == SDL_TOUCH_MOUSEID;
            // A wheel event carries no modifiers of its own, so the current keyboard state is
            // asked, unlike key events below, which bring theirs along.
            out.ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;  // Ctrl+wheel zooms like a pinch
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            out.type = ev.type == SDL_FINGERDOWN ? RawEventType::FingerDown
                       : ev.type == SDL_FINGERUP ? RawEventType::FingerUp
                                                 : RawEventType::FingerMove;
            // SDL gives finger positions as fractions of the window, so 0.5 is the middle, not a
            // pixel. They are passed on unscaled, and the event type tells the receiver which unit
            // applies.
            out.x = ev.tfinger.x, out.y = ev.tfinger.y;
            out.finger = ev.tfinger.fingerId;
            // The reverse of the mouse check: touches SDL makes from a real mouse carry this touch
            // id.
            out.synthetic = ev.tfinger.touchId == SDL_MOUSE_TOUCHID;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = ev.type == SDL_KEYDOWN ? RawEventType::KeyDown : RawEventType::KeyUp;
            // The keycode follows the user's keyboard layout, not the physical position of the
            // key.
            out.key = KeyFromSdl(ev.key.keysym.sym);
            // Copied into the string at once, because SDL keeps the returned name valid only until
            // the next call.
            out.text = SDL_GetKeyName(ev.key.keysym.sym);
            out.repeat = ev.key.repeat != 0;
            // The mask covers both the left and the right Shift key; KMOD_CTRL does the same for
            // Ctrl.
            out.shift = (ev.key.keysym.mod & KMOD_SHIFT) != 0;
            out.ctrl = (ev.key.keysym.mod & KMOD_CTRL) != 0;
            return true;
        case SDL_TEXTINPUT:
            out.type = RawEventType::TextInput;
            // UTF-8 text, which may be several characters in one event, for example from an input
            // method.
            out.text = ev.text.text;
            return true;
        case SDL_QUIT:
            out.type = RawEventType::Quit;
            return true;
        case SDL_WINDOWEVENT:
            // Window changes share one SDL event type, so the kind is in this second field. Moves,
            // resizes and the like fall to the default and are not fed.
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.type = RawEventType::FocusGained;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.type = RawEventType::FocusLost;
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.type = RawEventType::Minimized;
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                    out.type = RawEventType::Restored;
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

bool VideoRunning() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

// Feeds events in the order SDL queued them until the queue is empty, so a press and release that
// both came since the last call are both delivered, press first.
void Input::PollOsEvents() {
    if (!VideoRunning()) return;
    // SDL turns text input on with video; the engine keeps it off until an input field asks.
    if (!textInputActive() && SDL_IsTextInputActive()) SDL_StopTextInput();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        // Made anew for each event; a shared one would carry, say, ctrl or synthetic over from the
        // event before.
        RawEvent raw;
        if (Translate(ev, raw)) Feed(raw);
    }
}

void SetTextInputState(bool on);  // Input.cpp

// The engine's own state changes even without video, so a headless run can enter text through
// InjectText; SDL is only told when its video subsystem is up.
void Input::StartTextInput() {
    SetTextInputState(true);
    if (VideoRunning()) SDL_StartTextInput();
}

void Input::StopTextInput() {
    SetTextInputState(false);
    if (VideoRunning()) SDL_StopTextInput();
}

}  // namespace engine
