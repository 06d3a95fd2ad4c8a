#pragma once
// What the building windows ask of the home page, the tasks and the dress-up model without including
// them: the home page's build-mode flag (cleared while the build window shows), the tasks' WC
// tutorial start and the dress-up window's floor dot.
// Each is set by the answering feature; an empty entry means that feature is not there yet, and the
// windows then skip it. The house camera is switched off and on directly (CameraEnabled).

#include <functional>

struct RoomUpgradeViewHooks {
    static inline std::function<void(bool on)> setUpgradeModel;  // MainView.IsUpgradeModel
    static inline std::function<bool()> checkGuide701Start;      // TaskProxy.CheckGuide701Start
    static inline std::function<bool(int floorId)> decorateFloorRedPoint;  // DecorateProxy.IsFloorRedPoint

    static void UpgradeModel(bool on) {
        if (setUpgradeModel) setUpgradeModel(on);
    }
    static bool CheckGuide701Start() { return checkGuide701Start && checkGuide701Start(); }
    static bool DecorateFloorRedPoint(int floorId) { return decorateFloorRedPoint && decorateFloorRedPoint(floorId); }
    // The house camera on or off, when the scene has one.
    static void CameraEnabled(bool on);
    static void Reset() {
        setUpgradeModel = nullptr;
        checkGuide701Start = nullptr;
        decorateFloorRedPoint = nullptr;
    }
};
