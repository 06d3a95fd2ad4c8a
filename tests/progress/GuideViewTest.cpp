// The tutorial window: the step table's checks, each way a step ends, the timed next steps, marks
// that arrive after their step, skipped steps whose scene object is missing, the resume at load and
// the guiding state other features respect.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/ui/Button.h"
#include "progress/EventTalkProxy.h"
#include "progress/FocusCtl.h"
#include "progress/GuideConfig.h"
#include "progress/GuideHooks.h"
#include "progress/GuideProxy.h"
#include "progress/GuideSeam.h"
#include "progress/GuideView.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"

namespace progress {
namespace {

// Returns the saved list itself by reference, so a test that pushes to it or clears it rewrites
// the player's finished steps.
std::vector<int>& Done() {
    return PlayerPrefsManager::userData.Guide;
}
bool IsDone(int step) {
    return GuideProxy::IsEnd(step);
}
// Asks for the state in the hierarchy, so a node under a hidden parent counts as hidden; a null
// node does too.
bool Shown(const engine::Node* n) {
    return n && n->activeInHierarchy();
}

// Opens the tutorial window over the main canvas and keeps one spare button as the target for
// marks. The hook lambdas write to this fixture's counters, so a test reads `leftBuildMode`
// instead of needing a real build window.
class GuideViewTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Start();
        GuideProxy::Init();
        // The windows the steps reach, as the boot's feature list connects them.
        GuideHooks::selectBuildPart = [this](int partId) { selected = partId; };
        GuideHooks::leaveBuildMode = [this] { ++leftBuildMode; };
        GuideHooks::homeShown = [] { return true; };
        GuideHooks::piggyBank = [] { return nullptr; };
        // With `piggyBank` answering null there is nothing to point at, so a call here means a
        // step went on without its bank, and the test fails.
        GuideHooks::piggyGuide = [](engine::Node&) { ADD_FAILURE() << "no bank to open"; };
        ViewManager::OpenView(ViewType::GuideView);
        // The instance is read only after these frames, and the assertion stops the setup before
        // any test can use a null window.
        driver->Step(2);
        view = GuideView::instance;
        ASSERT_NE(view, nullptr);
        button = UILayout::MakeButton("Card", ViewManager::GetLayerGameObject(ViewLayer::Window), {0, 100}, {200, 90},
                                      UILayout::kConfirm)
                     ->node();
        driver->Step();
    }
    void Advance(float seconds) { driver->Advance(seconds, 0.05f); }
    void Mark(int step) { view->MarkGuideBtn(step, *button->transform()); }
    bool FocusShown() const { return view->MyFocusCtl->IsShown(); }

    GuideView* view = nullptr;
    engine::Node* button = nullptr;
    int selected = 0, leftBuildMode = 0;
};

// Built afresh on each call, so a list taken after a hook is cleared can differ from one taken
// before.
std::vector<std::string> HookNames() {
    std::vector<std::string> names;
    for (const auto& [name, hook] : GuideView::Hooks()) names.push_back(name);
    return names;
}
// Answers yes for every window and step, which keeps missing marks out of the result when a test
// is about something else.
bool AllMarked(const std::string&, int) {
    return true;
}

// Compares the whole list of problems with an empty one, so a failure prints the messages
// themselves.
TEST_F(GuideViewTest, TheShippedTableIsSoundWhenTheFeaturesAreThere) {
    EXPECT_EQ(GuideStepTable::Check(GuideStepTable::Rows(), HookNames(), &AllMarked), std::vector<std::string>{});
}

TEST_F(GuideViewTest, ABadTableIsAClearError) {
    auto row = [](int step, int next) {
        GuideStepRow r;
        r.step = step;
        r.next = next;
        return r;
    };
    // `spoil` damages a copy of the shipped table in one way, and `problem` is the full message
    // expected for it, word for word.
    struct Case {
        const char* name;
        std::function<void(std::vector<GuideStepRow>&)> spoil;
        std::string problem;
    };
    // The cases rely on the order of the shipped rows: index 0 is step 10100, index 1 is 10200 and
    // index 6 is 20200. Inserting a row near the top of the table means adjusting these indexes.
    const std::vector<Case> cases = {
        {"next step missing", [&](auto& t) { t.push_back(row(20100, 12345)); },
         "tutorial step 20100: its next step 12345 is not in the table"},
        {"not a step", [&](auto& t) { t.push_back(row(20150, 0)); }, "tutorial step 20150: not a tutorial step"},
        {"twice", [&](auto& t) { t.push_back(row(30100, 0)); }, "tutorial step 30100: listed twice"},
        {"unknown hook",
         [](auto& t) {
             GuideAct a;
             a.op = GuideOp::Hook;
             a.hook = "Teleport";
             t[0].start.push_back(a);
         },
         "tutorial step 10100: the hook \"Teleport\" is not a feature's"},
        {"unknown window", [](auto& t) { t[6].marker = "NoSuchView"; },
         "tutorial step 20200: the marker window \"NoSuchView\" does not exist"},
        {"missing step", [](auto& t) { t.erase(t.begin() + 1); }, "tutorial step 10200: missing from the table"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one case's damage out of the next and out of the
        // shipped rows.
        std::vector<GuideStepRow> t(GuideStepTable::Rows());
        c.spoil(t);
        auto problems = GuideStepTable::Check(t, HookNames(), &AllMarked);
        // Searches for the one message instead of comparing the list, because a single change may
        // raise several: the appended 20100 row can also be a duplicate of the shipped one.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end()) << c.name;
    }
    // A focused step of a window in the build whose button no window marks; a hook whose feature
    // is missing (the build window's part choice).
    GuideHooks::selectBuildPart = nullptr;
    // Both faults are checked in one pass: the cleared hook drops out of the names, and the lambda
    // denies marks for WorkView alone.
    auto problems = GuideStepTable::Check(GuideStepTable::Rows(), HookNames(),
                                          [](const std::string& w, int) { return w != "WorkView"; });
    EXPECT_NE(std::find(problems.begin(), problems.end(), "tutorial step 30300: no button of WorkView is marked for it"),
              problems.end());
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "tutorial step 41400: the hook \"SelectBuildPart\" is not a feature's"),
              problems.end());
}

TEST_F(GuideViewTest, AFocusClickEndsTheStepAndTheNextFollowsAfterItsDelay) {
    view->Show(30300);
    EXPECT_EQ(view->CurStep(), 30300);
    EXPECT_FALSE(FocusShown()) << "no button marked yet";
    Mark(30300);  // the card is filled later
    EXPECT_TRUE(FocusShown());
    EXPECT_TRUE(view->IsGuiding());
    EXPECT_TRUE(Shown(view->TipsNode));
    view->OnFocusClick();
    EXPECT_TRUE(IsDone(30300));
    EXPECT_FALSE(FocusShown());
    EXPECT_TRUE(Shown(view->TransparentBG)) << "clear: the blocker swallows taps until the next step";
    EXPECT_EQ(view->CurStep(), 30300) << "End leaves the current step";
    Mark(30300);  // a mark of the finished step shows no focus again
    EXPECT_FALSE(FocusShown());
    // Brackets the delay between the steps: at 0.45 s the finished step is still current, and at
    // 0.55 s the next has started.
    Advance(0.45f);
    EXPECT_EQ(view->CurStep(), 30300);
    Advance(0.1f);
    EXPECT_EQ(view->CurStep(), 30400);
}

TEST_F(GuideViewTest, TheNextButtonEndsItsStepAndTheNextIsShownAtOnce) {
    view->Show(30200);
    ASSERT_TRUE(Shown(view->NextBtnObj));
    // The expected text is read from the same configuration as the window's, so rewording the tip
    // does not break the test.
    EXPECT_EQ(view->TipsText->text(), GuideConfig::instance.Tips(302));
    Advance(0.5f);  // the pulse ends at its full size
    EXPECT_NEAR(view->TipsNode->transform()->localScale().x, 1, 1e-4);
    ASSERT_TRUE(driver->Tap("#NextBtnObj"));
    EXPECT_TRUE(IsDone(30200));
    // No time is advanced after the tap, so a delay added to this transition would fail here.
    EXPECT_EQ(view->CurStep(), 30300);
}

TEST_F(GuideViewTest, TalkStepsEndOnLinesAndTheStepCurrentAtTheCloseEndsThen) {
    view->Show(20200);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::EventTalkView));
    // The dialogue opens only once the configured wait is over, so the time comes from the
    // configuration with 0.1 s to spare; the extra frames let the window open.
    Advance(GuideConfig::instance.WaitTime + 0.1f);
    driver->Step(3);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::EventTalkView));
    EXPECT_TRUE(view->IsGuiding());
    // Each line ends the current step and moves to the next within the same call: 20200 gives
    // 20300, then 20400, and the third line leaves 20500 current.
    for (int step : {20200, 20300, 20400}) {
        EXPECT_EQ(view->CurStep(), step);
        view->TalkNextCB();
        EXPECT_TRUE(IsDone(step));
    }
    EXPECT_EQ(view->CurStep(), 20500);
    view->TalkNextCB();  // a line at 20500 does not end it
    EXPECT_FALSE(IsDone(20500));
    int guideEnd = 0;
    // Starts from 0, so a GuideEnd event that never comes fails the check below just as a wrong
    // step number would.
    ListenerManager::Add(GEventType::GuideEnd, {{this, "t"}, [&](const EventArgs& a) { guideEnd = EventArg<int>(a, 0); }});
    EventTalkProxy::CloseTalkView(false);
    driver->Step(3);
    EXPECT_TRUE(IsDone(20500));
    EXPECT_EQ(guideEnd, 20500);
    Advance(0.6f);
    EXPECT_EQ(view->CurStep(), 30100);
}

TEST_F(GuideViewTest, RewardStepsAndTheGiftStepIgnoreTheFocusClick) {
    view->Show(30400);
    view->OnFocusClick();
    EXPECT_FALSE(IsDone(30400)) << "the reward popup ends it";
    view->Show(71100);
    Mark(71100);
    ASSERT_TRUE(FocusShown());
    // The click takes away the focus and the tip but leaves the blocker up and the step
    // unfinished, so something other than this click has to end it.
    view->OnFocusClick();
    EXPECT_FALSE(IsDone(71100));
    EXPECT_EQ(view->CurStep(), 71100);
    EXPECT_FALSE(FocusShown());
    EXPECT_FALSE(Shown(view->TipsNode));
    EXPECT_TRUE(Shown(view->TransparentBG));
}

TEST_F(GuideViewTest, EndingAStepThatIsNotCurrentStillRunsItsEndAndNext) {
    view->Show(30300);
    // The successor comes from the step that was ended, not from the one on show: 41000 leads to
    // 41100, although 30300 was current and would lead to 30400.
    view->End(41000);
    EXPECT_TRUE(IsDone(41000));
    Advance(0.6f);
    EXPECT_EQ(view->CurStep(), 41100);
}

TEST_F(GuideViewTest, TheTimedTransitionsWaitTheirOwnDelays) {
    for (auto [step, next, delay] : {std::tuple{30600, 30700, 1.0f}, {40900, 41000, 1.5f}, {41100, 41200, 0.5f}}) {
        view->Show(step);
        view->End(step);
        // Checks 0.1 s before the delay and 0.05 s after it. For 30600 that is 0.9 s, still the
        // old step, and 1.05 s, already 30700.
        Advance(delay - 0.1f);
        EXPECT_EQ(view->CurStep(), step) << step;
        Advance(0.15f);
        EXPECT_EQ(view->CurStep(), next) << step;
    }
}

TEST_F(GuideViewTest, AStepWhoseSceneObjectIsMissingIsSkippedAndFreesTheInput) {
    engine::LogCapture log;
    // A skipped step is recorded as done and releases the input, otherwise the player would be
    // stuck behind the blocker. What follows depends on the step: 40300 stops the sequence, while
    // 71200 goes on to 71300.
    view->Show(40300);  // no house scene
    EXPECT_TRUE(log.Contains("step 40300 is skipped"));
    EXPECT_TRUE(IsDone(40300));
    EXPECT_FALSE(view->IsGuiding());
    Advance(1);
    EXPECT_EQ(view->CurStep(), 40300) << "no part: the sequence stops";

    view->Show(71200);
    EXPECT_TRUE(log.Contains("step 71200 is skipped"));
    EXPECT_TRUE(IsDone(71200));
    Advance(0.6f);
    EXPECT_EQ(view->CurStep(), 71300);

    view->Show(50400);  // the WC room
    EXPECT_TRUE(IsDone(50400));
    EXPECT_FALSE(Shown(view->TransparentBG));
}

TEST_F(GuideViewTest, MoneyAndAttributesOfAStepGoThroughTheirSetters) {
    RoleProxy::Reset();
    RoleProxy::Init();
    int attEvents = 0;
    ListenerManager::Add(GEventType::RoleAttChange, {{this, "a"}, [&](const EventArgs&) { ++attEvents; }});
    // Written straight to the record before the listener exists, so it is not counted. Step 30100
    // then takes 80 to 0 as the first event, and step 41500 takes 0 to 26 as the second.
    PlayerPrefsManager::userData.money = 80;
    int moneyEvents = 0;
    ListenerManager::Add(GEventType::MoneyChange, {{this, "m"}, [&](const EventArgs&) { ++moneyEvents; }});
    view->Show(30100);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 0);
    EXPECT_EQ(moneyEvents, 1);
    EXPECT_EQ(PlayerPrefsManager::userData.GuideWorkTimes, 0);
    EXPECT_EQ(RoleProxy::GetAtt(AttType::Accelerate), RoleProxy::GetAtt(AttType::AttSpeed));
    // A lower bound only, since the step may change more than one attribute and raise an event for
    // each.
    EXPECT_GE(attEvents, 1);
    view->Show(41500);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 26);
    EXPECT_EQ(moneyEvents, 2);
    EXPECT_EQ(leftBuildMode, 1);
}

TEST_F(GuideViewTest, TheGameLoadedResumesTheNoviceListAtItsResumePoint) {
    // Marks each step before 40500 as finished, which makes 40500 the first open one when loading
    // completes.
    for (int s : GuideProxy::NoviceList()) {
        if (s == 40500) break;
        Done().push_back(s);
    }
    ListenerManager::Trigger(GEventType::GameInitLoadingOk);
    EXPECT_EQ(view->CurStep(), 40100) << "from 40500 back to the sequence's first step";
    EXPECT_TRUE(Shown(view->TransparentBG));
    Advance(0.6f);
    driver->Step(3);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::EventTalkView)) << "the dialogue 401 again";

    // From 41700 the restart goes back to 41500, which sets the money to 26 again.
    Done().clear();
    for (int s : GuideProxy::NoviceList()) {
        if (s == 41700) break;
        Done().push_back(s);
    }
    // A balance far from 26 shows that the resumed step really ran its start again.
    PlayerPrefsManager::userData.money = 300;
    ListenerManager::Trigger(GEventType::GameInitLoadingOk);
    EXPECT_EQ(view->CurStep(), 41500);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 26);
}

TEST_F(GuideViewTest, TheWindowAnswersTheOtherFeaturesThroughTheSeams) {
    EXPECT_TRUE(GuideSeam::ViewExists());
    EXPECT_FALSE(GuideSeam::IsGuiding());
    view->Show(20100);
    EXPECT_TRUE(GuideSeam::IsGuiding()) << "the blocker is on";
    EXPECT_EQ(StateHooks::GuideCurStep(), 20100);
    // Ending through the seam goes on to 20200 at once, as no time passes before the check.
    StateHooks::GuideEnd(20100);
    EXPECT_EQ(view->CurStep(), 20200);
    GuideBtn::markGuideBtn(30300, *button->transform());
    view->Show(30300);
    EXPECT_TRUE(FocusShown()) << "the mark made before the step is used when it starts";
}

}  // namespace
}  // namespace progress
