#pragma once
// What the characters' windows and house actors ask of the features beside this one: the tasks
// model (unset, a character has no achievements), the tutorial's guiding and the house camera's
// drag (unset, neither holds). The answering feature sets them from its registration.

#include <functional>

struct CharactersHooks {
    static inline std::function<int(int roleId)> achievementsComplete;
    static inline std::function<int(int roleId)> achievementsMax;
    static inline std::function<bool(int roleId)> haveCompleteAchievement;
    static inline std::function<bool()> guideIsGuiding;  // the tutorial window is guiding now
    static inline std::function<bool()> cameraIsWork;    // the house camera was dragged in the last 0.1 s

    static int AchievementPercent(int roleId) {
        int most = achievementsMax ? achievementsMax(roleId) : 0;
        if (most <= 0) return 0;
        int done = achievementsComplete ? achievementsComplete(roleId) : 0;
        return static_cast<int>(static_cast<double>(done) / most * 100);
    }
    static bool HaveCompleteAchievement(int roleId) {
        return haveCompleteAchievement && haveCompleteAchievement(roleId);
    }
    static bool GuideIsGuiding() { return guideIsGuiding && guideIsGuiding(); }
    static bool CameraIsWork() { return cameraIsWork && cameraIsWork(); }
    static void Reset() {
        guideIsGuiding = nullptr;
        cameraIsWork = nullptr;
        achievementsComplete = nullptr;
        achievementsMax = nullptr;
        haveCompleteAchievement = nullptr;
    }
};
