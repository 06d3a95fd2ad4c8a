#pragma once
// Application state the platform reports to the game: focus (window focus gained/lost) and pause
// (minimised/restored), and a quit request. Changes reach every active component of the scene
// (OnApplicationFocus / OnApplicationPause) and any listeners added here.

#include <functional>

namespace engine {

class Application {
public:
    static bool isFocused() { return focused_; }
    static bool isPaused() { return paused_; }
    static void SetFocus(bool focused);  // no-op when unchanged
    static void SetPause(bool paused);

    using Listener = std::function<void(bool)>;
    static int AddFocusListener(Listener l);  // returns an id for RemoveListener
    static int AddPauseListener(Listener l);
    static void RemoveListener(int id);

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static void Reset();

private:
    static inline bool focused_ = true;
    static inline bool paused_ = false;
    static inline bool quitRequested_ = false;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine
