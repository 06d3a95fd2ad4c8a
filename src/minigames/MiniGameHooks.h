#pragma once
// What the mini-game frame asks of the features above and beside it, set by the boot
// (GameFeatures::WireMiniGames). Unset entries do nothing.

#include <functional>

struct MiniGameHooks {
    // The house camera's touch handling on (true) or off while a game covers the house.
    static inline std::function<void(bool on)> houseCamera;
    // The bottom bar's memories tab (BottomNavigationBar::OnBtnClick(4)).
    static inline std::function<void()> showMemoriesTab;

    // Completes the event of the ornament the route travel window stands at (when it has one);
    // false when no route travel window is open.
    static inline std::function<bool()> completeTravelEvent;

    static void HouseCamera(bool on) {
        if (houseCamera) houseCamera(on);
    }
    static void ShowMemoriesTab() {
        if (showMemoriesTab) showMemoriesTab();
    }
    static bool CompleteTravelEvent() { return completeTravelEvent && completeTravelEvent(); }
    static void Reset() {
        houseCamera = nullptr;
        completeTravelEvent = nullptr;
        showMemoriesTab = nullptr;
    }
};
