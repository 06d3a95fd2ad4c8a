#pragma once
// What the characters' windows ask of the tasks model, which sits beside this feature: the tasks
// feature sets these from its registration. Unset, a character has no achievements.

#include <functional>

struct CharactersHooks {
    static inline std::function<int(int roleId)> achievementsComplete;
    static inline std::function<int(int roleId)> achievementsMax;
    static inline std::function<bool(int roleId)> haveCompleteAchievement;

    static int AchievementPercent(int roleId) {
        int most = achievementsMax ? achievementsMax(roleId) : 0;
        if (most <= 0) return 0;
        int done = achievementsComplete ? achievementsComplete(roleId) : 0;
        return static_cast<int>(static_cast<double>(done) / most * 100);
    }
    static bool HaveCompleteAchievement(int roleId) {
        return haveCompleteAchievement && haveCompleteAchievement(roleId);
    }
    static void Reset() {
        achievementsComplete = nullptr;
        achievementsMax = nullptr;
        haveCompleteAchievement = nullptr;
    }
};
