#pragma once
// What the main screen asks of feature models and windows that are not in this build yet. Each
// query has the answer of a missing feature: no red dot, locked, nothing to look at. A feature that
// lands sets its lines from its registration (or the main screen calls its model directly and the
// line goes away); until then the bars and the router work without it.

#include <functional>
#include <string>

namespace engine {
class Node;
}

struct MainHooks {
    // Tutorial (the window and its current step; finished steps come from UIHooks::GuideIsEnd).
    std::function<bool()> guideViewExists;
    std::function<int()> guideCurStep;
    std::function<void(int step)> guideShow;
    // Promote training.
    std::function<bool()> isUpgrading;
    std::function<bool()> isUpgradingOver;
    // Gacha.
    std::function<bool()> isLotteryUnlock;
    std::function<bool()> isLotteryRed;
    // Memories: the first true of the album's six red-dot questions.
    std::function<bool()> isMemoryRed;
    // Tasks.
    std::function<bool()> allRoleHaveCompleteAchievementTask;
    std::function<bool()> checkGuide701Start;
    // Online rewards, dress-up, partner rewards, sign-in, party, travel.
    std::function<bool()> isOnLineMainBtnRed;
    std::function<bool()> isDecorateRed;  // floor, role or fragment dot
    std::function<bool()> decorateCheckActive;
    std::function<double()> roleRewardTotalIdleTime;
    std::function<bool()> roleRewardIsAnyRoleRed;
    std::function<bool()> haveSignToday;
    std::function<bool()> partyIsActive;
    std::function<bool()> travelUnlock;
    // The home page (MainView.instance) and the house camera.
    std::function<bool()> homeExists;
    std::function<bool()> homeIsUpgradeModel;
    std::function<void()> homeOnViewBtnClick;
    std::function<void()> homeOnUpgradeBtnClick;
    std::function<void(int npcId, bool isRandomEvent)> homeLookAtNpc;
    std::function<void(int unlockType, int id)> homeLookAtUnlockMsg;  // 0 floor, 1 room
    std::function<void()> cameraOff;
    // What the home page carries until the home screen is built (the task slots and button).
    std::function<void(engine::Node& page)> placeHomeWidgets;

    // The hooks of this run; Reset empties them all.
    static MainHooks& instance();
    static void Reset();

    static bool Ask(const std::function<bool()>& q) { return q && q(); }
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};
