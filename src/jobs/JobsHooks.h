#pragma once
// What the job models ask of the windows and models above or beside them, without including
// them. Each entry is set by the answering feature's registration file; until then the default
// beside it holds (tests set entries to drive the models alone). The other seams are those of the
// player-state models: windows, toasts and sounds through StateSink, tasks by the TaskCountAdd event, the
// clock TimeHelper::netTimeStamp and randomness engine::Random.

#include <functional>
#include <string>

struct JobsHooks {
    // The work page is shown with no window over it (ViewManager::IsWorkViewOnTop). Default: no.
    static inline std::function<bool()> workViewOnTop;
    // The secretary's chat box (SecretaryTextBox): appends a line when the box exists. Default: no box.
    static inline std::function<bool(const std::string& line)> appendTalkLine;
    // A finished job offers its random event (RandomEventProxy::CheckRandomEvent, set by the progress
    // registration). Default: none.
    static inline std::function<void(int scene, int kind, int triggerId)> checkRandomEvent;
    // The promote model (UpgradeProxy): a training that is at its end and whose end line was not
    // posted yet; the call marks it posted. Default: no training.
    static inline std::function<bool()> takePromoteEndTalk;

    static bool WorkViewOnTop() { return workViewOnTop && workViewOnTop(); }
    static bool AppendTalkLine(const std::string& line) { return appendTalkLine && appendTalkLine(line); }
    static void CheckRandomEvent(int scene, int kind, int id) {
        if (checkRandomEvent) checkRandomEvent(scene, kind, id);
    }
    static bool TakePromoteEndTalk() { return takePromoteEndTalk && takePromoteEndTalk(); }

    static void Reset() {
        workViewOnTop = nullptr;
        appendTalkLine = nullptr;
        checkRandomEvent = nullptr;
        takePromoteEndTalk = nullptr;
    }
};
