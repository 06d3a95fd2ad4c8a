#pragma once
// The feature-jump router behind ViewManager::JumpToView: a table link (a ViewType name and up to
// three integers a, b, c; missing ones are 0) switches the main pager, opens a window, points the
// house camera, or shows a toast while the feature is locked. Names are read through the ViewType
// name table; a name that is no ViewType, or one that no row of the router handles, logs one line
// and does nothing. Popups are closed first (unless the target window is already open), then the
// page events are raised, then the window opens, so the page switch never closes it.

#include <optional>
#include <string>
#include <vector>

class JumpRouter {
public:
    static constexpr float kUpgradeBtnDelay = 0.3f;  // build mode follows a part link after this

    static void JumpToView(const std::string& typeStr, const std::optional<std::vector<int>>& value);
    static void Register();  // makes this the window manager's router
};
