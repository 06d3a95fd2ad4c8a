#pragma once
// What the house scene asks of the features above it (the home screen, the tutorial, the build
// window, the party). Each answering feature sets its entries; an empty entry answers as a
// missing feature: not in build mode, no tutorial guiding, no build window.

#include <functional>
#include <string>

namespace engine {
class Node;
}
namespace house {
struct HouseDoc;
}

struct HouseHooks {
    static inline std::function<bool()> isUpgradeModel;        // MainView.IsUpgradeModel
    static inline std::function<bool()> isGuiding;             // a tutorial step runs
    static inline std::function<bool()> buildWindowShown;      // the build window is shown
    static inline std::function<void(int partId)> openBuildWindow;  // the build window on a part
    static inline std::function<void(engine::Node* room)> bindRoomLockMsgPlane;  // MainView's lock panels
    static inline std::function<void()> initPartyNpc;          // PartyProxy.InitPartyNpc
    // The characters under the scene's NpcNode, made before the spots' manager wakes.
    static inline std::function<void(engine::Node* npcNode, const house::HouseDoc& doc)> buildNpcs;
    // The house cannot be built: the start stops with the message (the boot's error window).
    static inline std::function<void(const std::string& message)> houseFailed;

    static bool IsUpgradeModel() { return isUpgradeModel && isUpgradeModel(); }
    static bool IsGuiding() { return isGuiding && isGuiding(); }
    static bool BuildWindowShown() { return buildWindowShown && buildWindowShown(); }
    static void Reset() {
        isUpgradeModel = nullptr;
        isGuiding = nullptr;
        buildWindowShown = nullptr;
        openBuildWindow = nullptr;
        bindRoomLockMsgPlane = nullptr;
        initPartyNpc = nullptr;
        buildNpcs = nullptr;
        houseFailed = nullptr;
    }
};
