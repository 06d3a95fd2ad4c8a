#pragma once
// SIGINT, SIGTERM and SIGHUP ask the game to quit the way its window's close does: the handler only
// notes the signal, and the app turns it into a quit request between frames (a script run ends
// within a frame too), so the normal end runs and the final save is written and waited for. Each
// handler runs once: a second signal of the same kind ends the process at once. Installed before
// the engine starts, so that SDL leaves these signals to us.

class QuitSignals {
public:
    static void Install();
    static void Uninstall();  // back to the default actions; forgets a received signal
    static int Received();    // the first signal received, 0 when none
};
