#pragma once
// What the player-state models ask of the models above them (and of the house model beside them)
// without including them: each answering model sets its entries when it registers, and until then
// the default noted beside each entry holds (a test sets an entry to drive the models without the
// model behind it). Notices (no answer) are called only when set.
//
// The other seams of these models: the clock is TimeHelper::netTimeStamp and randomness is
// engine::Random (tests set the one and seed the other); windows, toasts, sounds, videos and
// analytics go through StateSink.

#include <functional>

class StateHooks {
public:
    // Tutorial: GuideProxy::IsEnd (the step is finished), the step window (GuideView::instance is
    // set, its current step) and its GuideView::End and GuideView::Show. Defaults: nothing finished,
    // no window.
    static inline std::function<bool(int step)> guideIsEnd;
    static inline std::function<bool()> guideViewExists;
    static inline std::function<int()> guideCurStep;
    static inline std::function<void(int step)> guideEnd;
    static inline std::function<void(int step)> guideShow;

    // House. Defaults: the house model (HouseProxy) answers.
    static inline std::function<int()> nextUnlockFloor;
    static inline std::function<int(int floorId)> floorPercent;  // build progress in whole percent
    static inline std::function<int(int partId)> partLevel;         // -1 without a record
    static inline std::function<bool(int roomId)> roomOpen;         // has a record and is Open
    static inline std::function<bool(int floorId)> floorOpen;

    // Tasks (TaskProxy). Default: no finished tasks.
    static inline std::function<int(int chapterId)> mainChapterFinishNum;
    static inline std::function<void(int taskType)> checkCompleted;

    // Random events (RandomEventProxy::FindEventIDInRandomEventData). Default: not on offer.
    static inline std::function<bool(int eventId)> findRandomEvent;

    // Jobs and promote (WorkingDataProxy, UpgradeProxy). Defaults: level 0, locked, no warning.
    static inline std::function<int(int workId)> workLevel;
    static inline std::function<bool(int workId)> workUnlocked;
    static inline std::function<bool()> needMoodPopWindow;
    static inline std::function<int()> moodNearRange;
    static inline std::function<float()> moodMultiply;
    static inline std::function<void()> refreshUpgradeUnlock;

    // Characters (RoleRewardProxy::UnlockRoleById, DecorateProxy::AddNewGet).
    static inline std::function<void(int roleId)> unlockRoleReward;
    static inline std::function<void(int itemId)> decorateNewGet;

    // The calls, with their defaults.
    static bool GuideIsEnd(int step);  // unset: the UI frame's answer (UIHooks::GuideIsEnd)
    static bool GuideViewExists() { return guideViewExists && guideViewExists(); }
    static int GuideCurStep() { return guideCurStep ? guideCurStep() : 0; }
    static void GuideEnd(int step) {
        if (guideEnd) guideEnd(step);
    }
    static void GuideShow(int step) {
        if (guideShow) guideShow(step);
    }
    static int NextUnlockFloor();
    static int FloorPercent(int id);
    static int PartLevel(int id);
    static bool RoomOpen(int id);
    static bool FloorOpen(int id);
    static int MainChapterFinishNum(int id) { return mainChapterFinishNum ? mainChapterFinishNum(id) : 0; }
    static void CheckCompleted(int taskType) {
        if (checkCompleted) checkCompleted(taskType);
    }
    static bool FindRandomEvent(int id) { return findRandomEvent && findRandomEvent(id); }
    static int WorkLevel(int id) { return workLevel ? workLevel(id) : 0; }
    static bool WorkUnlocked(int id) { return workUnlocked && workUnlocked(id); }
    static bool NeedMoodPopWindow() { return needMoodPopWindow && needMoodPopWindow(); }
    static int MoodNearRange() { return moodNearRange ? moodNearRange() : 0; }
    static float MoodMultiply() { return moodMultiply ? moodMultiply() : 0.0f; }
    static void RefreshUpgradeUnlock() {
        if (refreshUpgradeUnlock) refreshUpgradeUnlock();
    }
    static void UnlockRoleReward(int roleId) {
        if (unlockRoleReward) unlockRoleReward(roleId);
    }
    static void DecorateNewGet(int itemId) {
        if (decorateNewGet) decorateNewGet(itemId);
    }

    static void Reset() {
        guideIsEnd = nullptr;
        guideViewExists = nullptr;
        guideCurStep = nullptr;
        guideEnd = nullptr;
        guideShow = nullptr;
        nextUnlockFloor = nullptr;
        floorPercent = nullptr;
        partLevel = nullptr;
        roomOpen = nullptr;
        floorOpen = nullptr;
        mainChapterFinishNum = nullptr;
        checkCompleted = nullptr;
        findRandomEvent = nullptr;
        workLevel = nullptr;
        workUnlocked = nullptr;
        needMoodPopWindow = nullptr;
        moodNearRange = nullptr;
        moodMultiply = nullptr;
        refreshUpgradeUnlock = nullptr;
        unlockRoleReward = nullptr;
        decorateNewGet = nullptr;
    }
};
