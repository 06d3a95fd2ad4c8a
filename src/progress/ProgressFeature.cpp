/*
 * Connects tasks, the tutorial, random events and the comic to the rest of the game by filling
 * function slots and event listeners that other features call. Register hands over layouts, init
 * and day-reset functions and typed wrappers; RegisterGuide does the same for the tutorial's model
 * and window. Window hooks look up the live instance on each call and answer harmlessly without
 * one. Reset puts the shared state back and is itself put on the reset list.
 */
#include "progress/ProgressFeature.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "progress/AchievementView.h"
#include "progress/EventTalkCell.h"
#include "progress/EventTalkView.h"
#include "progress/GuideConfig.h"
#include "progress/GuideProxy.h"
#include "progress/GuideSeam.h"
#include "progress/GuideView.h"
#include "house/HouseHooks.h"
#include "ui/widgets/GuideBtn.h"
#include "progress/GuideHooks.h"
#include "jobs/JobsHooks.h"
#include "jobs/UpgradeHooks.h"
#include "progress/OpenCartoonView.h"
#include "progress/ProgressRecordCheck.h"
#include "progress/RandomEventListView.h"
#include "progress/RandomEventProxy.h"
#include "progress/RandomEventsOptionsView.h"
#include "progress/TaskProxy.h"
#include "progress/TaskView.h"
#include "state/HouseProxy.h"
#include "state/StateHooks.h"
#include "ui/frame/UIHooks.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/widgets/GuideBtn.h"

namespace {
// Its address, not its value, identifies the listeners, together with the text in each key.
const char kListener = 0;  // the feature's identity on the event bus
}  // namespace

void ProgressFeature::Register() {
    ProgressRecordCheck::Register();
    // The tutorial's targets in the task and random-event windows.
    GuideBtn::Declare({40900, 41300}, "MainView/TaskMainChainItem2");
    GuideBtn::Declare(80400, "MainView/TaskMainChainItem1");
    GuideBtn::Declare({41200, 80300}, "TaskView/btnClose");
    GuideBtn::Declare(80200, "TaskView/NextChapterBtn");
    GuideBtn::Declare(72200, "TaskView/TaskChapterBoxItem(530103)");
    // Belongs with the marker BuildCell attaches to an event row's OkBt for step 43200; change the
    // step number in both places.
    GuideBtn::Declare(43200, "RandomEventListView/RandomEventCell(2001).OkBt");
    GuideBtn::Declare(43300, "RandomEventsOptionsView/Option0");
    ViewLayouts::Add(ViewType::EventTalkView, &EventTalkView::BuildLayout);
    ViewLayouts::Add(ViewType::OpenCartoonView, &OpenCartoonView::BuildLayout);
    BootFeatures::calls.cartoonWindowExists = [] { return OpenCartoonView::instance != nullptr; };
    BootFeatures::calls.playCartoon = [] {
        // The window is tested again here, since it may have gone after cartoonWindowExists was
        // asked.
        if (OpenCartoonView::instance) OpenCartoonView::instance->PlayAni();
    };

    RegisterGuide();

    // Tasks.
    ViewLayouts::Add(ViewType::TaskView, &TaskView::BuildLayout);
    ViewLayouts::Add(ViewType::AchievementView, &AchievementView::BuildLayout);
    GameHooks::SetInit(InitSlot::TaskProxy, &TaskProxy::Init);
    GameHooks::SetDayReset(DayResetSlot::TaskProxy_DayReset, &TaskProxy::DayReset);
    // The event carries plain ints: first the task type, then the two numbers AddTaskCount takes.
    // A sender must keep this order, as nothing here can tell them apart.
    ListenerManager::Add(GEventType::TaskCountAdd, {{&kListener, "AddTaskCount"}, [](const EventArgs& a) {
                             TaskProxy::AddTaskCount(static_cast<TaskType>(EventArg<int>(a, 0)), EventArg<int>(a, 1),
                                                     EventArg<int>(a, 2));
                         }});
    StateHooks::checkCompleted = [](int type) { TaskProxy::CheckCompleted(static_cast<TaskType>(type)); };
    // The state hooks and the config manager get the same function, so both see one
    // finished-chapter number.
    StateHooks::mainChapterFinishNum = &TaskProxy::GetMainChapterFinishNum;
    CfgManager::SetMainChapterFinishSource(&TaskProxy::GetMainChapterFinishNum);
    BootFeatures::calls.mainTaskPass = &TaskProxy::MainPass;

    // Random events.
    ViewLayouts::Add(ViewType::RandomEventListView, &RandomEventListView::BuildLayout);
    ViewLayouts::Add(ViewType::RandomEventsOptionsView, &RandomEventsOptionsView::BuildLayout);
    GameHooks::SetInit(InitSlot::RandomEventProxy, &RandomEventProxy::Init);
    // OpenCartoonView::EndComic raises this event, so on a first run the random-event ticks wait
    // until the comic has ended or been skipped.
    ListenerManager::Add(GEventType::FeatureTicksStart,
                         {{&kListener, "RandomEventProxy::Start"},
                          [](const EventArgs&) { RandomEventProxy::StartUpdataRandomEventData(); }});
    ListenerManager::Add(GEventType::FeatureTicksStop,
                         {{&kListener, "RandomEventProxy::Stop"},
                          [](const EventArgs&) { RandomEventProxy::StopUpdataRandomEventData(); }});
    // Callers pass enum values as ints in the order scene, kind, id; they are cast back without a
    // range check.
    JobsHooks::checkRandomEvent = [](int scene, int kind, int id) {
        RandomEventProxy::CheckRandomEvent(static_cast<ScenesType>(scene), static_cast<RandomEvent>(kind), id);
    };
    // Only the course id comes from the caller; scene and kind are fixed to Promote and UPGRADE.
    UpgradeHooks::offerRandomEvent = [](int courseId) {
        RandomEventProxy::CheckRandomEvent(ScenesType::Promote, RandomEvent::UPGRADE, courseId);
    };
    // Reduces the optional result to a yes or no, so callers need not know the event type.
    StateHooks::findRandomEvent = [](int id) { return RandomEventProxy::FindEventIDInRandomEventData(id).has_value(); };

    ResetList::Add(&ProgressFeature::Reset);
}

// The tutorial's model answers every feature's questions about finished steps.
void ProgressFeature::RegisterGuide() {
    GameHooks::SetInit(InitSlot::GuideProxy, &GuideProxy::Init);
    // The boot, house and task slots all receive this same StepEnd, so a step finished in any of
    // them lands in one model.
    BootFeatures::calls.guideStepEnd = &GuideProxy::StepEnd;
    BootFeatures::calls.guideFinishAll = &GuideProxy::FinishAll;
    BootFeatures::calls.guideIsAllEnd = &GuideProxy::IsAllEnd;
    StateHooks::guideIsEnd = &GuideProxy::IsEnd;
    UIHooks::guideIsEnd = &GuideProxy::IsEnd;
    HouseProxy::sink.guideStepEnd = &GuideProxy::StepEnd;
    HouseProxy::sink.checkGuide70400Start = &GuideProxy::CheckGuide70400Start;
    TaskProxy::sink.guideStepEnd = &GuideProxy::StepEnd;
    TaskProxy::sink.guide80100Start = &GuideProxy::CheckGuide80100Start;
    // The window: its step machine answers the guiding questions of every feature.
    ViewLayouts::Add(ViewType::GuideView, &GuideView::BuildLayout);
    // Reads the instance on each call instead of capturing the pointer, so the hooks follow the
    // window as it is created and destroyed.
    auto view = [] { return GuideView::instance; };
    GuideSeam::viewExists = [view] { return view() != nullptr; };
    // False without a window, so features that ask do not hold back taps for a tutorial that is
    // not there.
    GuideSeam::isGuiding = [view] { return view() && view()->IsGuiding(); };
    GuideSeam::talkNextCB = [view] {
        if (view()) view()->TalkNextCB();
    };
    // Copies the function set above, so this line must stay after that assignment; the same goes
    // for HouseHooks::isGuiding below.
    StateHooks::guideViewExists = GuideSeam::viewExists;
    // Without a window the answer is 0, the same value GuideView holds before its first Show.
    StateHooks::guideCurStep = [view] { return view() ? view()->CurStep() : 0; };
    // A request to show a step is dropped, not queued, while no window exists.
    StateHooks::guideShow = [view](int step) {
        if (view()) view()->Show(step);
    };
    StateHooks::guideEnd = [view](int step) {
        if (view()) view()->End(step);
    };
    HouseHooks::isGuiding = GuideSeam::isGuiding;
    GuideBtn::markGuideBtn = [view](int step, engine::Transform& button) {
        if (view()) view()->MarkGuideBtn(step, button);
    };
    // Read from GuideConfig::instance on each call, so a replaced config takes effect at once. The
    // fields are filled by position, so their order must match TaskGuideConfig.
    TaskProxy::sink.guideConfig = [] {
        const GuideConfig& c = GuideConfig::instance;
        return std::optional<TaskGuideConfig>(TaskGuideConfig{c.GuideTriggerNum_501, c.GuideTriggerNum_601,
                                                               c.GuideTriggerNum_701, c.GuideTriggerMoney_701,
                                                               c.GuideTriggerNum_721});
    };
}

// Clears static state only: the window pointers are dropped, not destroyed.
void ProgressFeature::Reset() {
    OpenCartoonView::instance = nullptr;
    EventTalkCell::Reset();
    GuideSeam::Reset();
    GuideProxy::Reset();
    // The config goes back to its shipped values instead of being emptied, since the task hook
    // above reads it without a test.
    GuideConfig::instance = GuideConfig::Shipped();
    GuideHooks::Reset();
    GuideView::instance = nullptr;
    TaskProxy::Reset();
    RandomEventProxy::Reset();
    // These last four are hooks on the event windows; after a reset they stay empty until set
    // again.
    RandomEventCell::lookAtNpc = nullptr;
    RandomEventsOptionsView::unlockMiniGame = nullptr;
    RandomEventsOptionsView::openMiniGame = nullptr;
    RandomEventsOptionsView::isMiniGameBuilt = nullptr;
}
