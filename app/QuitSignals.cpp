/*
 * Keeps the first quit signal in a flag that the program polls, so the handler itself does almost
 * nothing.
 */
#include "QuitSignals.h"

#include <signal.h>

namespace {

volatile sig_atomic_t received = 0;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnSignal(int signal) {
    // Keeps the first: SIGTERM after SIGINT still reads as SIGINT.
    if (received == 0) received = signal;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESETHAND;  // a second signal takes the default action
    sigemptyset(&action.sa_mask);
    for (int s : kSignals) sigaction(s, &action, nullptr);
}

void QuitSignals::Uninstall() {
    for (int s : kSignals) signal(s, SIG_DFL);
    received = 0;
}

int QuitSignals::Received() {
    return received;
}
