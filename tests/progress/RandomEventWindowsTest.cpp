// The event list and the option windows: rows per scene, the countdown shown, a row's dialogue
// completing its event, and each option kind with its cost, its reward and a second tap.
#include <any>

#include "RandomEventFixture.h"
#include "core/events/ListenerManager.h"
#include "core/time/TimeHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/RandomEventListView.h"
#include "progress/RandomEventsOptionsView.h"
#include "state/HouseProxy.h"
#include "state/StateFeature.h"
#include "state/StateSink.h"
#include "ui/widgets/GuideBtn.h"

namespace random_event_test {
namespace {

// Stands in for the game's side of StateSink. Views and toasts are recorded in call order, so a
// test can read the last one with back(), while sounds, video button notices and reports are
// dropped.
struct Sink : StateSink {
    std::vector<std::pair<std::string, std::vector<std::any>>> views;
    std::vector<std::string> toasts;
    void OpenView(const std::string& type, std::vector<std::any> payload) override {
        // The reward popup must really open, because the tests then tap its "#GotBtn". This call
        // has to come before the move below, which leaves payload empty.
        if (type == "CommonRewardView") ViewManager::OpenView(ViewType::CommonRewardView, payload);  // a claim's popup
        views.emplace_back(type, std::move(payload));
    }
    void ShowToast(const std::string& text) override { toasts.push_back(text); }
    void PlaySound(const std::string&) override {}
    // Answers at once with false, so a video never counts as watched in these tests.
    void RequestVideo(const std::string&, const std::string&, std::function<void(bool)> done) override { done(false); }
    void VideoButtonShown(const std::string&) override {}
    void Report(const AnalyticsEvent&) override {}
};

// Opens the two windows through ViewManager and returns pointers to their live cells. Tests then
// read three records: the balances in userData, the views in the sink, and answers, which gains
// one entry per CloseEventTalk event.
class RandomEventWindows : public RandomEventTest {
protected:
    void SetUp() override {
        RandomEventTest::SetUp();
        StateFeature::Register();
        ViewLayouts::Add(ViewType::RandomEventsOptionsView, &RandomEventsOptionsView::BuildLayout);
        StateSink::Set(&sink);
        HouseProxy::NextUnlockFloor = 3;  // free options pay sub-row 2, costs take their second entry
        ListenerManager::Add(GEventType::CloseEventTalk,
                             {{this, "answers"}, [this](const EventArgs& a) { answers.push_back(EventArg<bool>(a, 0)); }});
    }
    void TearDown() override {
        // The listener captures this, and each test has its own fixture object, so it must be
        // removed before that object goes. The same holds for the sink, a member that StateSink
        // knows only by pointer.
        ListenerManager::RemoveAll(this);
        StateSink::Set(nullptr);
        RandomEventTest::TearDown();
    }
    // Returns null when no window of that type came up, so callers assert on the result before
    // they use its cells.
    RandomEventsOptionsView* OpenOptions(int optionsId) {
        ViewManager::OpenView(ViewType::RandomEventsOptionsView, {optionsId});
        driver->Step(3);
        return dynamic_cast<RandomEventsOptionsView*>(ViewManager::GetView(ViewType::RandomEventsOptionsView));
    }
    RandomEventList* OpenList(RandomEvent kind) { return OpenList(ViewData{static_cast<int>(kind)}); }
    // Takes the raw payload, because a caller may name the kind by a string instead of the enum's
    // number. Returns null if the window did not open.
    RandomEventList* OpenList(const ViewData& payload) {
        ViewManager::OpenView(ViewType::RandomEventListView, payload);
        driver->Step(3);
        auto* view = dynamic_cast<RandomEventListView*>(ViewManager::GetView(ViewType::RandomEventListView));
        return view ? view->eventList : nullptr;
    }
    // Fires the click event itself instead of going through driver->Tap, so a repeated call tests
    // what the handler does on a second tap.
    void Tap(OptionCell* cell) {
        cell->button->onClick.Invoke();
        driver->Step(3);
    }
    bool Opened(const std::string& type) const {
        for (const auto& v : sink.views)
            if (v.first == type) return true;
        return false;
    }

    Sink sink;
    std::vector<bool> answers;
};

// Choosing one option settles the whole window: 100 x 2 = 200 is paid once, and later taps on
// either option add no money and no second answer.
TEST_F(RandomEventWindows, AFreeOptionPaysTheHouseLevelsRowOnceAndAnswersTheDialogue) {
    RandomEventsOptionsView* view = OpenOptions(4001);  // free 100 x sub-row, then 400|... money
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->cells().size(), 2u);
    EXPECT_FALSE(view->cells()[0]->goldImage->activeSelf());
    Tap(view->cells()[0]);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 200);  // sub-row 2, granted as the popup opens
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    Tap(view->cells()[0]);
    Tap(view->cells()[1]);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 200);
    EXPECT_EQ(answers.size(), 1u);
    // The paid option costs 400 and only 200 is held, so an unchanged balance alone could not tell
    // a locked option from an unaffordable one. The button's state does.
    EXPECT_FALSE(view->cells()[1]->button->interactable());
}

// Checks both sides of the limit: 399 against a cost of 400 is refused, 400 is accepted. Here the
// reward arrives only when the popup's button is tapped, unlike the free option's.
TEST_F(RandomEventWindows, APaidOptionChargesOnlyWhenAffordableAndThenPaysRowOne) {
    PlayerPrefsManager::userData.money = 399;
    RandomEventsOptionsView* view = OpenOptions(4001);
    ASSERT_NE(view, nullptr);
    OptionCell* paid = view->cells()[1];
    EXPECT_TRUE(paid->goldImage->activeSelf());
    // The cost is wrapped in a colour tag while the balance is short. With 400 held, the same
    // label is plain.
    EXPECT_EQ(paid->goldNum->text(), "<color=#FF3963>- 400</color>");
    Tap(paid);  // short by one: the get-more popup, nothing charged, the options stay
    ASSERT_FALSE(sink.views.empty());
    EXPECT_EQ(sink.views.back().first, "CommonJumpView");
    // The popup is given the full cost of 400, not the missing 1.
    EXPECT_EQ(std::any_cast<int>(sink.views.back().second[1]), 400);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 399);
    EXPECT_TRUE(answers.empty());

    PlayerPrefsManager::userData.money = 400;  // exactly the cost
    // The window is opened again so the label is built from the new balance, and the cell is
    // fetched again instead of trusting the old pointer.
    view = OpenOptions(4001);
    paid = view->cells()[1];
    EXPECT_EQ(paid->goldNum->text(), "- 400");
    Tap(paid);
    Tap(paid);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 0);  // charged once
    driver->Advance(0.5);  // the popup's opening
    ASSERT_TRUE(driver->Tap("#GotBtn"));
    driver->Step(3);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 1500);  // the paid drop's row 1
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

// The cost list's second entry applies, so 10 - 10 leaves 0, where the first entry would have left
// 5. Tapping the popup's button then brings the 60.
TEST_F(RandomEventWindows, ADiamondOptionAndAMiniGameOption) {
    PlayerPrefsManager::userData.diamond = 10;
    RandomEventsOptionsView* view = OpenOptions(2002);  // free, then 5|10|... diamonds
    ASSERT_NE(view, nullptr);
    Tap(view->cells()[1]);
    EXPECT_EQ(PlayerPrefsManager::userData.diamond, 0);
    driver->Advance(0.5);  // the popup's opening
    ASSERT_TRUE(driver->Tap("#GotBtn"));
    driver->Step(3);
    EXPECT_EQ(PlayerPrefsManager::userData.diamond, 60);

    view = OpenOptions(2003);  // its third option is a mini-game: game 1 opens in the album
    ASSERT_EQ(view->cells().size(), 4u);
    double money = PlayerPrefsManager::userData.money;
    std::vector<int> opened;
    // The hook is static and captures a local vector by reference, so it is cleared right after
    // the tap.
    RandomEventsOptionsView::unlockMiniGame = [&](int game) { opened.push_back(game); };
    Tap(view->cells()[2]);
    RandomEventsOptionsView::unlockMiniGame = nullptr;
    // Game 1 is unlocked even though it cannot be opened here. The player gets a toast, and since
    // nothing was answered, the other options stay usable.
    EXPECT_EQ(opened, std::vector<int>{1});
    EXPECT_EQ(sink.toasts, (std::vector<std::string>{"小游戏暂未开放"}));
    EXPECT_EQ(PlayerPrefsManager::userData.money, money);
    EXPECT_EQ(answers.size(), 1u);  // only the diamond option answered
    EXPECT_TRUE(view->cells()[0]->button->interactable());
}

// The counterpart of the refused mini-game: the open hook returns true, so the tap counts as an
// answer and shows no toast.
TEST_F(RandomEventWindows, AMiniGameOptionOfABuiltGameOpensItAndAnswersTheDialogue) {
    std::vector<int> unlocked, opened;
    RandomEventsOptionsView::unlockMiniGame = [&](int game) { unlocked.push_back(game); };
    RandomEventsOptionsView::openMiniGame = [&](int game) {
        opened.push_back(game);
        return true;
    };
    // Only game 1 is reported as built, which keeps the "not open yet" notice out of the third
    // option's label.
    RandomEventsOptionsView::isMiniGameBuilt = [](int game) { return game == 1; };
    RandomEventsOptionsView* view = OpenOptions(2003);
    ASSERT_EQ(view->cells().size(), 4u);
    EXPECT_EQ(view->cells()[2]->nameText->text().find("小游戏暂未开放"), std::string::npos);
    Tap(view->cells()[2]);
    Tap(view->cells()[2]);  // acts once
    EXPECT_EQ(unlocked, std::vector<int>{1});
    EXPECT_EQ(opened, std::vector<int>{1});
    EXPECT_TRUE(sink.toasts.empty());
    EXPECT_EQ(answers, std::vector<bool>{true});
    // These hooks are static and outlive the test, while two of them refer to its local vectors.
    RandomEventsOptionsView::unlockMiniGame = nullptr;
    RandomEventsOptionsView::openMiniGame = nullptr;
    RandomEventsOptionsView::isMiniGameBuilt = nullptr;
}

// Follows one work event through an open list: the empty picture gives way to a row, the row
// counts down, and only a dialogue closed with true removes it.
TEST_F(RandomEventWindows, TheListShowsTheScenesEventsCountingDownAndARowsAnswerCompletesIt) {
    RandomEventList* list = OpenList(RandomEvent::WORK);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->noneImg->activeSelf());
    ASSERT_EQ(Id(Offer(ScenesType::Work, RandomEvent::WORK, 7)), 202);  // 30 s
    driver->Step(2);
    EXPECT_FALSE(list->noneImg->activeSelf());
    ASSERT_EQ(list->Count(), 1);
    engine::Node* row = list->scroller->CellAt(0);
    ASSERT_NE(row, nullptr);
    auto* cell = row->GetComponent<RandomEventCell>();
    EXPECT_EQ(cell->timeText->text(), "00:30");

    // The clock gets a known start and is marked valid before the countdown begins. Moving it by 2
    // takes the row from 30 to 28 seconds.
    TimeHelper::IsTimeOK = true;
    TimeHelper::netTimeStamp = 1'000'000;
    RandomEventProxy::StartUpdataRandomEventData();
    TimeHelper::netTimeStamp += 2;  // two seconds of the clock
    driver->Advance(2.05);
    EXPECT_EQ(cell->timeText->text(), "00:28");

    cell->OnOk();  // plays the dialogue with its options
    ASSERT_TRUE(Opened("EventTalkView"));
    const auto& payload = sink.views.back().second;
    // The close action is copied out of the payload. The reference above points into sink.views
    // and may dangle once another view is recorded.
    auto close = std::any_cast<TalkCloseAction>(payload[2]);
    close(false);  // closed without an answer: still listed
    EXPECT_EQ(list->Count(), 1);
    close(true);
    driver->Step(2);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(list->noneImg->activeSelf());
}

// Both kinds of home event share one list, though the payload names only ROLE_ANI. They differ in
// the button shown, and the jump row hides its time.
TEST_F(RandomEventWindows, TheHomeListCarriesCharacterAndViewJumpRows) {
    ASSERT_EQ(Id(Offer(ScenesType::Home, RandomEvent::ROLE_ANI, 2)), 302);
    ASSERT_EQ(Id(Offer(ScenesType::Home, RandomEvent::VIEW_JUMP, 1)), 303);
    int lookedAt = 0;
    RandomEventCell::lookAtNpc = [&](int role) { lookedAt = role; };
    RandomEventList* list = OpenList(ViewData{std::string("ROLE_ANI")});  // the home page names the kind
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    auto* character = list->scroller->CellAt(0)->GetComponent<RandomEventCell>();
    auto* jump = list->scroller->CellAt(1)->GetComponent<RandomEventCell>();
    EXPECT_TRUE(character->normalBt->activeSelf());
    EXPECT_FALSE(character->viewJumpBt->activeSelf());
    // The pictures count from zero: role 2 lights index 1.
    EXPECT_TRUE(character->roleImage[1]->activeSelf());
    EXPECT_FALSE(character->roleImage[0]->activeSelf());
    EXPECT_TRUE(jump->viewJumpBt->activeSelf());
    EXPECT_TRUE(jump->roleImage[0]->activeSelf());
    EXPECT_FALSE(jump->timeOb->activeSelf());
    // Confirming a character row points the camera hook at role 2 and closes the list, but leaves
    // both events in the record.
    character->OnOk();
    EXPECT_EQ(lookedAt, 2);
    driver->Step(3);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::RandomEventListView));
    EXPECT_EQ(D().houseRandomEvent.size(), 2u);  // the bubble plays it, not the list
}

}  // namespace
}  // namespace random_event_test

namespace random_event_test {
namespace {

// The tutorial's work event: its row marks its button for step 43200 half a second after it is
// filled, unless the row shows another event by then.
TEST_F(RandomEventWindows, TheTutorialEventsRowMarksItsButtonHalfASecondAfterItIsFilled) {
    std::vector<std::pair<int, engine::Node*>> marks;
    GuideBtn::markGuideBtn = [&marks](int step, engine::Transform& t) { marks.emplace_back(step, t.node()); };
    RandomEventList* list = OpenList(RandomEvent::WORK);
    ASSERT_NE(list, nullptr);
    Offer(ScenesType::Work, RandomEvent::WORK, 7);
    driver->Step(2);
    ASSERT_EQ(list->Count(), 1);
    auto* cell = list->scroller->CellAt(0)->GetComponent<RandomEventCell>();
    // The offered event is 202, so a copy of its data is given the tutorial's ID and put into the
    // row directly.
    RandomEventData guide = cell->eventData;
    guide.ID = RandomEventCell::kGuideEventId;
    cell->SetData(guide);
    // The two advances straddle the half second: nothing at 0.4, one mark by 0.6.
    driver->Advance(0.4);
    EXPECT_TRUE(marks.empty());
    driver->Advance(0.2);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0], std::make_pair(43200, cell->okBt));

    // Starts a second wait, then swaps the event before it ends. The count staying at 1 shows that
    // the late mark was dropped.
    cell->SetData(guide);
    RandomEventData other = guide;
    other.ID = 202;
    cell->SetData(other);  // the row was reused before the mark
    driver->Advance(1);
    EXPECT_EQ(marks.size(), 1u);
}

}  // namespace
}  // namespace random_event_test
