#pragma once
// What the building windows ask of the house scene and the home page without including them: the
// house camera (switched off while a building window shows, pointed at the selected part) and the
// home page's build-mode flag. The scene and the home page set these from their registration; an
// empty entry means that component does not exist, and the windows then skip it.

#include <functional>

struct RoomUpgradeViewHooks {
    static inline std::function<void(bool on)> cameraSetEnabled;  // CameraControl::instance on or off
    static inline std::function<void(int partId)> cameraFocusPart;
    static inline std::function<void(bool on)> setUpgradeModel;  // the home page's build mode
    static inline std::function<bool()> checkGuide701Start;      // the tasks' WC tutorial start

    static void CameraEnabled(bool on) {
        if (cameraSetEnabled) cameraSetEnabled(on);
    }
    static void UpgradeModel(bool on) {
        if (setUpgradeModel) setUpgradeModel(on);
    }
    static void FocusPart(int partId) {
        if (cameraFocusPart) cameraFocusPart(partId);
    }
    static void Reset() {
        cameraSetEnabled = nullptr;
        cameraFocusPart = nullptr;
        setUpgradeModel = nullptr;
        checkGuide701Start = nullptr;
    }
};
