/*
 * Passes the on/off request to the current CameraControl, doing nothing without one.
 */
#include "house/RoomUpgradeViewHooks.h"

#include "house/CameraControl.h"

void RoomUpgradeViewHooks::CameraEnabled(bool on) {
    if (CameraControl::instance) CameraControl::instance->SetEnabled(on);
}
