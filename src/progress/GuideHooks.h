#pragma once
// What the tutorial's steps ask of the windows of other features, which the tutorial may not
// include (the boot's feature list sets them: src/boot/GameFeatures.cpp). An empty entry means the
// feature is not in the build: the step table's check names the hooks that need it.

#include <functional>

namespace engine {
class Node;
}

struct GuideHooks {
    static inline std::function<void(int partId)> selectBuildPart;  // RoomUpgradeView::OnPartClickCB, when open
    static inline std::function<void()> leaveBuildMode;             // MainView leaves build mode if in it
    static inline std::function<bool()> homeShown;                  // the home screen is shown
    static inline std::function<engine::Node*()> piggyBank;         // the hall's piggy bank, or none
    static inline std::function<void(engine::Node& bank)> piggyGuide;  // PiggyBankCtr::OnPiggyGuide

    static void Reset() {
        selectBuildPart = nullptr;
        leaveBuildMode = nullptr;
        homeShown = nullptr;
        piggyBank = nullptr;
        piggyGuide = nullptr;
    }
};
