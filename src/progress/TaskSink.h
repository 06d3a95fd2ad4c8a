#pragma once
// What the task model sets off outside itself and asks of features not in the build yet: the
// task-complete toast, the reward popup, the claim report and sound, the tutorial's configuration
// and the memories queries (the tutorial's window and steps are StateHooks entries). Defaults() wires the game's own; tests install
// their own entries. An empty query answers as a missing feature (no window, nothing unlocked).

#include <functional>
#include <optional>
#include <string>

#include "state/RewardData.h"

// The tutorial's trigger thresholds for the sequences the claims start.
struct TaskGuideConfig {
    int GuideTriggerNum_501 = 0;
    int GuideTriggerNum_601 = 0;
    int GuideTriggerNum_701 = 0;
    int GuideTriggerMoney_701 = 0;
    int GuideTriggerNum_721 = 0;
};

struct TaskSink {
    std::function<void(const std::string& text)> taskToast;  // a ToastEnum::TaskComplete toast
    std::function<void(const std::string& text)> tipsToast;
    std::function<void(const RewardData& data)> openReward;  // the shared reward popup
    std::function<void(int step, const std::string& text)> reportGuide;
    std::function<void(int taskId)> reportTurnTable;  // an activity task claimed
    std::function<void(const std::string& name)> playSound;

    // Tutorial, beside the StateHooks entries for its window, its steps and showing a step: its
    // configuration (none while the tutorial is not in the build), marking a step ended, and the
    // 80100 trigger of the tutorial model.
    std::function<std::optional<TaskGuideConfig>()> guideConfig;
    std::function<void(int step)> guideStepEnd;
    std::function<bool()> guide80100Start;

    // Memories (photo walls, collections, best mini-game grades). Defaults: locked, no grade.
    std::function<bool(int wallId)> photoWallUnlock;
    std::function<bool(int collectionId)> collectionUnlock;
    std::function<int(int gameId)> gameMaxLevel;

    static TaskSink Defaults();
};
