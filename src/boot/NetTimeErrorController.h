#pragma once
// What the network-time error window does apart from drawing. The window (NetTimeErrorView) owns
// one, forwards its enable and disable steps, the end of its opening animation and its retry
// button, and is asked to close itself (with clean-up) when a read succeeds.
//
// While the window stands after its opening animation it holds the NetTimeError time-scale reason,
// so timers, tweens and the clock advance stand still. A successful read (a retry, or any other)
// releases only that reason: a game paused for another reason stays paused.

#include <functional>

#include "core/events/ListenerManager.h"

class NetTimeErrorController {
public:
    explicit NetTimeErrorController(std::function<void()> closeWithCleanUp);
    ~NetTimeErrorController();
    NetTimeErrorController(const NetTimeErrorController&) = delete;
    NetTimeErrorController& operator=(const NetTimeErrorController&) = delete;

    void OnEnable();            // listens to NetTimeOK and NetTimeRequestTimeOut; no retry running
    void OnDisable();           // stops listening
    void OnWindowOpenAniEnd();  // freezes the game
    void OnTryBtnClick();       // reads the clock again, one read at a time
    bool isTrying() const { return _isTry; }

    void NetTimeOKCB(const EventArgs& prams);
    void NetTimeRequestTimeOut(const EventArgs& prame);

private:
    std::function<void()> close_;
    bool _isTry = false;
    bool listening_ = false;
};
