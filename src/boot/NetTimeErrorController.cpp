/*
 * Turns a player's retry into a clock read and the read's outcome into closing or waiting.
 * OnEnable registers two listeners; a tap starts a read, a timeout event allows the next tap, and
 * a success releases the time-scale hold and calls the close callback.
 */
#include "boot/NetTimeErrorController.h"

#include "core/time/TimeHelper.h"
#include "core/time/TimeScaleReasons.h"

namespace {
constexpr const char* kOkOp = "NetTimeErrorView::NetTimeOKCB";
constexpr const char* kTimeOutOp = "NetTimeErrorView::NetTimeRequestTimeOut";
}  // namespace

NetTimeErrorController::NetTimeErrorController(std::function<void()> closeWithCleanUp)
    : close_(std::move(closeWithCleanUp)) {}

NetTimeErrorController::~NetTimeErrorController() {
    // Both listeners capture this, so they must be gone before the object is. After an earlier
    // OnDisable the listening_ check makes this a no-op.
    OnDisable();
}

void NetTimeErrorController::OnEnable() {
    if (!listening_) {
        listening_ = true;
        ListenerManager::Add(GEventType::NetTimeOK,
                             {{this, kOkOp}, [this](const EventArgs& a) { NetTimeOKCB(a); }});
        ListenerManager::Add(GEventType::NetTimeRequestTimeOut,
                             {{this, kTimeOutOp}, [this](const EventArgs& a) { NetTimeRequestTimeOut(a); }});
    }
    _isTry = false;
}

void NetTimeErrorController::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    ListenerManager::Remove(GEventType::NetTimeOK, CallbackKey{this, kOkOp});
    ListenerManager::Remove(GEventType::NetTimeRequestTimeOut, CallbackKey{this, kTimeOutOp});
}

void NetTimeErrorController::OnWindowOpenAniEnd() {
    TimeScaleReasons::Hold(TimeScaleReasons::NetTimeError);
}

void NetTimeErrorController::OnTryBtnClick() {
    if (_isTry) return;
    // Set before the read starts: a timeout reported during the call itself would otherwise have
    // its reset overwritten, and the button would stay dead.
    _isTry = true;
    TimeHelper::GetBeiJingTime(false);
}

void NetTimeErrorController::NetTimeOKCB(const EventArgs&) {
    // Release first: closing may destroy this controller.
    TimeScaleReasons::Release(TimeScaleReasons::NetTimeError);
    if (close_) close_();
}

void NetTimeErrorController::NetTimeRequestTimeOut(const EventArgs&) {
    _isTry = false;
}
