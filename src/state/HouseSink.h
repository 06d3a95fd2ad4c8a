#pragma once
// Everything the house model reaches outside itself: the economy rules and the attribute sheet it
// asks, and the side effects of its changes (reward popup, sound, analytics, tasks, tutorial, the
// prize-lottery activity). The game's assembly points these at the real models; tests record them.
// An empty hook is skipped: a query answers false (only limit 0 passes), an action does nothing.

#include <functional>
#include <string>

// The progress-box claim handed to the reward popup (business mode: the popup grants the drop).
struct FloorBoxReward {
    std::string rewardTitle;
    std::string rewardDesc;
    int dropId = 0;
    std::string ad_type;
    std::string ad_scene_id;
};

struct HouseSink {
    // Economy rules and the attribute sheet.
    std::function<bool(int limitId)> checkLimit;                  // CommonProxy::CheckLimit
    std::function<bool(int consumeId, int subId)> consumeEnough;  // CommonProxy::CheckConsumeEnough, no popup
    std::function<void(int attId, int subId, bool isAdd)> changeAttByAttId;  // RoleProxy::ChangeAttByAttId
    std::function<void(int itemId, int count)> addItem;                      // ItemProxy::AddItem

    // Side effects.
    std::function<void(const FloorBoxReward&)> openReward;   // CommonRewardView with a business RewardData
    std::function<void(const std::string& name)> playSound;  // AudioManager::PlaySound
    std::function<void(const std::string& param)> report;    // Platform::ReportKuaiShou; "" for the bare one
    std::function<void(int taskType)> checkTask;             // TaskProxy::CheckCompleted
    std::function<void()> activityPlayerUnlock;              // ActivityLotteryProxy::PlayerUnlock

    // Tutorial and home screen.
    std::function<bool()> guideWindowExists;     // GuideView::instance is set
    std::function<int()> guideCurStep;           // GuideView::curStep
    std::function<bool(int step)> guideIsEnd;    // GuideProxy::IsEnd
    std::function<void(int step)> guideStepEnd;  // GuideProxy::StepEnd
    std::function<bool()> checkGuide70400Start;  // GuideProxy::CheckGuide70400Start
    std::function<void(int step)> guideShow;     // GuideView::Show
    std::function<bool()> mainViewActive;        // MainView::instance exists and its object is active

    // The defaults: sound through the state sink, the growth reports through the ads and analytics
    // facade, tasks and the tutorial's IsEnd through StateHooks, a claimed box granted at once; the
    // economy calls are connected by StateFeature, the tutorial window and the home screen by their
    // features.
    static HouseSink Defaults();
};
