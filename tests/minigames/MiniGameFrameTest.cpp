// The frame shared by the replay games, on game 1's window: the pause hub and popup with the time
// scale, the quit path, the teaching flag, and the result popup's grade record and one-time grant.
#include "MiniGamesFixture.h"
#include "core/platform/Platform.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeScaleReasons.h"
#include "minigames/GameStatusManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "minigames/Mask.h"
#include "minigames/MiniGamePauseView.h"
#include "minigames/MiniGamePopView.h"
#include "minigames/MiniGameHooks.h"
#include "minigames/MiniGameProxy.h"
#include "state/HouseProxy.h"
#include "state/CommonRewardItem.h"
#include "state/StateHooks.h"

namespace minigames {
namespace {

using engine::Driver;

class MiniGameFrameTest : public MiniGamesTest {
protected:
    // The payload is whether the game was won, the game's number and the grade. The result is null
    // if the popup is not there after two frames.
    MiniGamePopView* OpenResult(const ViewData& data) {
        ViewManager::OpenView(ViewType::MiniGamePopView, data);
        driver->Step(2);
        return dynamic_cast<MiniGamePopView*>(ViewManager::GetView(ViewType::MiniGamePopView));
    }
    // Goes through the window's own pause handler, then steps so the popup stands and its buttons
    // can be tapped.
    void Pause(MiniGameView* v) {
        v->OnPause();
        driver->Step(2);
    }
};

TEST_F(MiniGameFrameTest, TheHubPausesOnlyARegisteredGameAndAlwaysGivesTheTimeScaleBack) {
    Zelvo::GameStatusManager::SetPause();  // no game open: nothing
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    MiniGameView* v = OpenDoors();
    ASSERT_NE(v, nullptr);
    Zelvo::GameStatusManager::SetPause();
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    Zelvo::GameStatusManager::SetGameing();
    EXPECT_FLOAT_EQ(Scale(), 1.f);

    // The pause popup freezes the game and its continue button resumes it, once.
    Pause(v);
    EXPECT_TRUE(Open(ViewType::MiniGamePauseView));
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    // Read while frozen and compared after the continue, so a pause that changed the game's data
    // would show.
    float before = v->data->doorOpenSeconds;
    ASSERT_TRUE(driver->Tap("#btnContinue"));
    driver->Advance(1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_FALSE(Open(ViewType::MiniGamePauseView));
    EXPECT_FLOAT_EQ(v->data->doorOpenSeconds, before);

    // A pause popup closed by anything but its buttons resumes the game too.
    Pause(v);
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    // The scale is read with no frame in between, so the close itself has to give the time back.
    ViewManager::CloseView(ViewType::MiniGamePauseView, true);
    EXPECT_FLOAT_EQ(Scale(), 1.f);

    // A game window closed while paused releases its freeze.
    Zelvo::GameStatusManager::SetPause();
    ViewManager::CloseView(ViewType::MiniGameView, true);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    // The scale alone could look right while the reason was still held, so the reason is checked
    // as well.
    EXPECT_FALSE(TimeScaleReasons::Holds(TimeScaleReasons::GamePaused));
    Zelvo::GameStatusManager::SetPause();  // unregistered with its window
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(MiniGameFrameTest, QuittingFromThePauseRestoresTimeClosesTheGameAndRecordsNothing) {
    std::vector<int> refreshed;
    // The listener writes to a local vector, so it has to be removed before the test returns.
    ListenerManager::Add(GEventType::RefreshMemoryListUI,
                         {{this, "t"}, [&](const EventArgs& a) { refreshed.push_back(EventArg<int>(a, 0)); }});
    std::vector<bool> camera;
    MiniGameHooks::houseCamera = [&](bool on) { camera.push_back(on); };
    MiniGameView* v = OpenDoors();
    ASSERT_NE(v, nullptr);
    driver->Advance(2);
    Pause(v);
    ASSERT_FLOAT_EQ(Scale(), 0.f);
    // The tap may already have destroyed the frame; the handle then gives null, where a raw
    // pointer would dangle.
    engine::Handle<MiniGameFrame> frame(v->frame);
    ASSERT_TRUE(driver->Tap("#btnQuit"));
    if (MiniGameFrame* f = frame.get()) f->Quit();  // a second quit, while the window stands, does nothing more
    driver->Advance(1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_FALSE(Open(ViewType::MiniGameView));
    EXPECT_FALSE(Open(ViewType::MiniGamePauseView));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    // One entry after two quits shows that the second raised no event of its own.
    EXPECT_EQ(refreshed, std::vector<int>{1});
    EXPECT_EQ(camera, (std::vector<bool>{false, true}));  // off while it played, on again
    // -1 stands for no grade on record, which differs from 0, the lowest grade.
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(1), -1);
    ListenerManager::Remove(GEventType::RefreshMemoryListUI, CallbackKey{this, "t"});
}

TEST_F(MiniGameFrameTest, TheFirstPlayTeachesOnceThenLaterPlaysBeginByThemselves) {
    ASSERT_TRUE(MiniGameProxy::IsFirstPlay(1));
    MiniGameView* v = OpenDoors();
    ASSERT_NE(v, nullptr);
    Mask* mask = v->frame->mask;
    EXPECT_FALSE(MiniGameProxy::IsFirstPlay(1));  // marked at the start, before the game ends
    EXPECT_TRUE(v->frame->firstTeaching->activeInHierarchy());
    EXPECT_TRUE(mask->timeBt->activeSelf());
    EXPECT_FALSE(mask->beginBt->activeSelf());
    std::vector<std::string> counts;
    // Samples ten times a second for 4 s and keeps a text only when it changes, so each number is
    // listed once however long it stays up. The first one caught is already 2.
    for (int i = 0; i < 40; ++i) {
        driver->Advance(0.1);
        auto t = Driver::TextOf(*mask->timeText->node());
        if (t && (counts.empty() || counts.back() != *t)) counts.push_back(*t);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_TRUE(mask->beginBt->activeSelf());
    // -1 means no timer is held, so the countdown has let go of its schedule by the time the begin
    // button shows.
    EXPECT_EQ(mask->scheID, -1);
    driver->Advance(3);
    EXPECT_FALSE(v->frame->begun());  // waits for the begin button
    ASSERT_TRUE(driver->Tap("#Mask/mask/t/Bt"));
    EXPECT_TRUE(v->frame->begun());
    EXPECT_FALSE(mask->mask->activeSelf());

    ViewManager::CloseView(ViewType::MiniGameView, true);
    driver->Step(2);
    // The window is built again, so the view, and the mask under it, must be fetched afresh; the
    // earlier mask pointer belongs to the closed window.
    v = OpenDoors();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->frame->mask->mask->activeSelf());
    EXPECT_TRUE(v->frame->passTeaching->activeSelf());
    // A later play begins 1.5 s after its start: 1.3 s falls short of that and another 0.3 s goes
    // past it.
    driver->Advance(1.3);
    EXPECT_FALSE(v->frame->begun());
    driver->Advance(0.3);
    EXPECT_TRUE(v->frame->begun());
    // Game 1 is listed once after two plays, so the second start did not add it again.
    EXPECT_EQ(PlayerPrefsManager::userData.miniGameFirstPlay, std::vector<int>{1});
}

TEST_F(MiniGameFrameTest, TheCountdownStandsStillWhilePausedAndStopsWithItsWindow) {
    MiniGameView* v = OpenDoors();
    ASSERT_NE(v, nullptr);
    Mask* mask = v->frame->mask;
    Zelvo::GameStatusManager::SetPause();
    // Longer than the whole countdown, so the begin button would be showing if the timer ran on
    // unscaled time.
    driver->Advance(5);
    EXPECT_FALSE(mask->beginBt->activeSelf());
    Zelvo::GameStatusManager::SetGameing();
    // The id is copied out because the mask goes away with its window, and the timer is looked up
    // after that.
    int timer = mask->scheID;
    ASSERT_NE(timer, -1);
    ViewManager::CloseView(ViewType::MiniGameView, true);
    driver->Step(2);
    EXPECT_FALSE(ScheduleHelper::IsScheduled(timer));
}

TEST_F(MiniGameFrameTest, AWinGrantsItsDrawnRowOnceAtX1OrX2AfterAVideo) {
    double money = Money();
    MiniGamePopView* p = OpenResult({true, 1, 2});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(MemoryProxy::GetGameScoreLevelUnlockState(1, 2));
    // Grade 2 was won, yet grade 0 is unlocked with it, so a good first result leaves no gap
    // below.
    EXPECT_TRUE(MemoryProxy::GetGameScoreLevelUnlockState(1, 0));  // the lower grades too
    EXPECT_TRUE(p->WinNode->activeSelf());
    EXPECT_FALSE(p->FialNode->activeSelf());
    ASSERT_NE(p->dCfg, nullptr);
    EXPECT_TRUE(p->RewardList[0]->node()->activeSelf());
    EXPECT_FALSE(p->RewardList[1]->node()->activeSelf());  // one entry in the row
    // The first click takes the grant. The second click and the video click after it must add
    // nothing, so the total rises by 300 and not by 600 or more.
    p->OnGetBtnclick();
    p->OnGetBtnclick();
    p->OnVideoBtnClick();
    driver->Advance(1);
    EXPECT_EQ(Money(), money + 300);
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));

    driver->Advance(4);  // past the video gate
    money = Money();
    // Grade 1 pays 400 here, which is its row of 200 doubled by the video.
    p = OpenResult({true, 1, 1});
    ASSERT_NE(p, nullptr);
    p->OnVideoBtnClick();  // off the phone a video succeeds at once
    p->videoCB(true);      // a late second answer
    p->OnGetBtnclick();
    driver->Advance(1);
    EXPECT_EQ(Money(), money + 400);

    driver->Advance(4);
    money = Money();
    p = OpenResult({true, 1, 0});
    ASSERT_NE(p, nullptr);
    // A failed video must not use up the grant: the get button below still pays the plain 100.
    p->videoCB(false);  // a failed video: nothing, the popup stays
    EXPECT_TRUE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(Money(), money);
    ASSERT_TRUE(driver->Tap("#btnGet"));
    driver->Advance(1);
    EXPECT_EQ(Money(), money + 100);
}

TEST_F(MiniGameFrameTest, ALossRecordsItsGradeGrantsNothingAndBadPayloadsAreRefused) {
    double money = Money();
    MiniGamePopView* p = OpenResult({false, 1, 1});
    ASSERT_NE(p, nullptr);
    // A loss still stores the grade it reached; what it lacks is a drop row, so there is nothing
    // to pay.
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(1), 1);
    EXPECT_TRUE(p->FialNode->activeSelf());
    EXPECT_EQ(p->dCfg, nullptr);
    ASSERT_TRUE(driver->Tap("#btnBack"));
    driver->Advance(1);
    EXPECT_EQ(Money(), money);
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(MiniGamePopView::GradeReportText(1), "等级：A");
    EXPECT_EQ(MiniGamePopView::GradeReportText(-1), "");

    // In turn: an empty payload, a game past 13, a grade past 2, a number where the win flag
    // belongs, and a string where the game number belongs.
    for (const ViewData& bad : {ViewData{}, ViewData{true, 14, 1}, ViewData{true, 2, 3}, ViewData{1, 1, 1},
                                ViewData{true, std::string("1"), 0}}) {
        // Cleared for each payload, so the message found below cannot be left over from the one
        // before.
        driver->log().Clear();
        EXPECT_EQ(OpenResult(bad) != nullptr && Open(ViewType::MiniGamePopView), false);
        EXPECT_TRUE(driver->log().Contains("MiniGamePopView: the result payload"));
    }
    // The payload for game 2 had a valid game number and a bad grade, so this shows that the
    // refusal comes before anything is recorded.
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(2), -1);
}

// Whatever game won, the badge is the picture of the grade's own letter.
TEST_F(MiniGameFrameTest, AWinsBadgeIsThePictureOfTheLetterEarnedInEveryGame) {
    // Indexed by grade, from 0 for b up to 2 for s.
    const std::string letters[] = {"b", "a", "s"};
    for (int g = 1; g <= 13; ++g)
        for (int grade = 0; grade < 3; ++grade) {
            // Names the game and grade in a failure message, since the same lines run for 39
            // combinations.
            SCOPED_TRACE("game " + std::to_string(g) + " grade " + std::to_string(grade));
            MiniGamePopView* p = OpenResult({true, g, grade});
            ASSERT_NE(p, nullptr);
            ASSERT_TRUE(p->ScoreIcon->node()->activeSelf());
            ASSERT_NE(p->ScoreIcon->sprite(), nullptr);
            EXPECT_EQ(p->ScoreIcon->sprite()->address, std::string(MiniGamePopView::kBadgeFolder) + letters[grade] + ".png");
            // Closed before the next round so that each badge is read from a newly opened popup.
            ViewManager::CloseView(ViewType::MiniGamePopView);
            driver->Step(2);
        }
}

TEST_F(MiniGameFrameTest, TheEatingBattlesResultPaysItsHouseLevelRowAndRecordsNoGrade) {
    int tabs = 0;
    MiniGameHooks::showMemoriesTab = [&] { ++tabs; };
    // Set before the popup opens, because the drop row has already been chosen when OpenResult
    // returns.
    HouseProxy::NextUnlockFloor = 2;  // the drop row's sub id is the house level - 1
    double money = Money();
    // -99 is outside the replay games 1 to 13 but is accepted, unlike the 14 refused in the test
    // above. It takes the paying path without the steps kept for replays.
    MiniGamePopView* p = OpenResult({true, -99, 9010});
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->ScoreIcon->node()->activeSelf());
    ASSERT_NE(p->dCfg, nullptr);
    p->OnGetBtnclick();
    driver->Advance(1);
    EXPECT_EQ(Money(), money + 100);
    // Looks at every replay game, so a grade filed under the wrong number would be found too.
    for (int g = 1; g <= 13; ++g) EXPECT_EQ(MemoryProxy::GetGameMaxLevel(g), -1);
    EXPECT_EQ(tabs, 0);
    OpenResult({true, 1, 0});
    EXPECT_EQ(tabs, 1);  // a replay's result does switch to the memories tab
}

TEST_F(MiniGameFrameTest, AResultClosesEveryReplayWindowOnTheNextFrameAndRaisesItsEvents) {
    int lists = 0;
    std::vector<int> refreshed;
    ListenerManager::Add(GEventType::RefleshRandomEventList, {{this, "l"}, [&](const EventArgs&) { ++lists; }});
    ListenerManager::Add(GEventType::RefreshMemoryListUI,
                         {{this, "r"}, [&](const EventArgs& a) { refreshed.push_back(EventArg<int>(a, 0)); }});
    ASSERT_NE(OpenDoors(), nullptr);
    ViewManager::OpenView(ViewType::MiniGamePopView, {true, 1, 0});
    // The popup opens over the running game, which is closed on a later frame and not inside
    // OpenView.
    driver->Step();
    driver->Step(2);
    EXPECT_FALSE(Open(ViewType::MiniGameView));
    EXPECT_TRUE(Open(ViewType::MiniGamePopView));
    // The events wait for the popup to close: none has been raised while it is still up.
    EXPECT_EQ(lists, 0);
    ASSERT_TRUE(driver->Tap("#btnGet"));
    driver->Advance(1);
    EXPECT_EQ(lists, 1);
    // A single refresh in all, so the game window closed by the result did not raise a second one.
    EXPECT_EQ(refreshed, std::vector<int>{1});
    ListenerManager::Remove(GEventType::RefleshRandomEventList, CallbackKey{this, "l"});
    ListenerManager::Remove(GEventType::RefreshMemoryListUI, CallbackKey{this, "r"});
}

TEST_F(MiniGameFrameTest, ClosingTheResultStartsStep43400OnlyWhile43300IsFinishedAndCurrent) {
    struct Case {
        bool window;
        bool ended;
        int current;
        bool starts;
    };
    // The first case meets all three conditions; each of the others breaks exactly one: the step
    // not ended, another step current, no guide window. Step 43400 must start in the first alone.
    for (const Case& c : {Case{true, true, 43300, true}, Case{true, false, 43300, false},
                          Case{true, true, 43200, false}, Case{false, true, 43300, false}}) {
        std::vector<int> shown;
        // These hooks hold references to this round's case and list, so they are reset before the
        // round ends; a later call would otherwise reach dead locals.
        StateHooks::guideViewExists = [&] { return c.window; };
        StateHooks::guideIsEnd = [&](int step) { return c.ended && step == 43300; };
        StateHooks::guideCurStep = [&] { return c.current; };
        StateHooks::guideShow = [&](int step) { shown.push_back(step); };
        OpenResult({true, 1, 0});
        ASSERT_TRUE(driver->Tap("#btnGet"));
        driver->Advance(1);
        EXPECT_EQ(shown, c.starts ? std::vector<int>{43400} : std::vector<int>{}) << c.current;
        StateHooks::Reset();
    }
}

}  // namespace
}  // namespace minigames
