#pragma once
// The build switches of the game. Their values come from the settings file ("gameConfig" object);
// a key that is missing or of the wrong type keeps the shipped default below.

#include <nlohmann/json_fwd.hpp>

class GameConfig {
public:
    bool Debug = false;           // engine debug log; with isShowEventLog the FPS display and log panel;
                                  // the debug panel opens; the window manager hides its black masks
    bool Debug2 = false;          // the debug panel opens; the home screen's activity red dot is hidden
    bool isShowEventLog = true;   // with Debug: FPS display and log panel; the monitor report logs its data
    bool isGuide = true;          // false: every tutorial step counts as finished at each boot
    bool isAdvert = false;        // read by the debug panel (grants on a fresh save, then hides itself)
    bool passCheckFavor = false;  // travel offers skip the companions' favour requirements
    float talkSpeed = 0;          // seconds per character of typed event dialogue lines

    static constexpr int maxSignDay = 7;  // days in one daily sign-in round

    static GameConfig instance;  // every reader goes through it

    // Takes the switches from the parsed settings (its "gameConfig" object). Keys not given keep
    // their current value; a value of the wrong type is logged and ignored.
    static void Apply(const nlohmann::json& settings);
    static void Reset();  // back to the shipped defaults
};
