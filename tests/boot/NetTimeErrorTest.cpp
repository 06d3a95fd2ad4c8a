// The clock's one-second advance and the error window's logic: freezing the game while the clock
// cannot be read, the retry button, and what a successful read releases.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "boot/NetTimeErrorController.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "support/BootFixture.h"

namespace {

class NetTimeErrorTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        engine::DeviceClock::Set(std::make_shared<engine::FakeDeviceClock>(0, 0));
        TimeHelper::SetTimePage("https://time.example/");
        // Answers inside the call, or, while `hold` is set, when the test calls Answer().
        TimeHelper::SetTransport(
            [this](const std::string&, int, std::function<void(TimeReply)> done) {
                ++requests;
                pending = std::move(done);
                if (!hold) Answer();
            },
            [] { return true; });
        ListenerManager::Add(GEventType::NetTimeOK,
                             {{this, "ok"}, [this](const EventArgs&) { last = true; }});
        ListenerManager::Add(GEventType::NetTimeRequestTimeOut,
                             {{this, "fail"}, [this](const EventArgs&) { last = false; }});
        // Stands in for the window manager: the first ask makes the window, later asks bring it up.
        ListenerManager::Add(GEventType::NetTimeRequestTimeOut,
                             {{this, "open"}, [this](const EventArgs&) {
                                  ++opens;
                                  if (!window) {
                                      window =
                                          std::make_unique<NetTimeErrorController>([this] { closed = true; });
                                      window->OnEnable();
                                  }
                              }});
    }
    void TearDown() override {
        StopListening();
        BootTest::TearDown();
    }
    void StopListening() {
        ListenerManager::Remove(GEventType::NetTimeOK, CallbackKey{this, "ok"});
        ListenerManager::Remove(GEventType::NetTimeRequestTimeOut, CallbackKey{this, "fail"});
    }
    void Seconds(int n) {
        for (int i = 0; i < n * 4; ++i) Frame(0.25);
    }
    void Answer() {
        TimeReply reply;
        reply.ok = answers;
        if (answers) reply.headers = {{"Date", "Mon, 21 Dec 2026 16:00:00 GMT"}};
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(reply);
    }
    // One read with the answer given at once: whether it succeeded.
    bool Read(bool isInit) {
        last.reset();
        TimeHelper::GetBeiJingTime(isInit);
        return last.value_or(false);
    }

    bool answers = false;
    bool hold = false;
    std::function<void(TimeReply)> pending;
    std::optional<bool> last;  // the outcome of the latest read
    int requests = 0;
    int opens = 0;
    bool closed = false;
    std::unique_ptr<NetTimeErrorController> window;
};

TEST_F(NetTimeErrorTest, TheAdvanceStartsOnceWhicheverReadSucceedsFirst) {
    EXPECT_FALSE(Read(true));
    EXPECT_FALSE(TimeHelper::AdvanceRunning());
    answers = true;
    EXPECT_TRUE(Read(false));  // a retry
    EXPECT_TRUE(Read(false));  // focus gained
    EXPECT_EQ(ScheduleHelper::Count(), 1);
    double start = TimeHelper::netTimeStamp;
    Seconds(10);
    double advanced = TimeHelper::netTimeStamp - start;
    EXPECT_GE(advanced, 10);
    EXPECT_LE(advanced, 11);
}

TEST_F(NetTimeErrorTest, TheWindowHoldsTimeScaleZeroUntilARetrySucceeds) {
    int ticks = 0;
    ScheduleHelper::Schedule([&] { ++ticks; }, 1, ScheduleHelper::Repeatforever, 1);
    EXPECT_FALSE(Read(true));
    ASSERT_TRUE(window);
    window->OnWindowOpenAniEnd();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Seconds(5);
    EXPECT_EQ(ticks, 0);  // every timer stands still

    window->OnTryBtnClick();  // fails again: the button works again, the window comes to the front
    EXPECT_FALSE(window->isTrying());
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(closed);

    answers = true;
    window->OnTryBtnClick();
    EXPECT_TRUE(closed);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(TimeHelper::IsTimeOK);
    EXPECT_EQ(requests, 2 + 1);
    Seconds(3);
    EXPECT_GE(ticks, 2);
}

TEST_F(NetTimeErrorTest, ASuccessfulReadDoesNotUnpauseAPausedGame) {
    TimeScaleReasons::Hold(TimeScaleReasons::GamePaused);
    EXPECT_FALSE(Read(false));
    window->OnWindowOpenAniEnd();
    answers = true;
    window->OnTryBtnClick();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(TimeScaleReasons::Holds(TimeScaleReasons::NetTimeError));
    EXPECT_EQ(engine::Time::timeScale(), 0);  // the pause popup still holds the game
    TimeScaleReasons::Release(TimeScaleReasons::GamePaused);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(NetTimeErrorTest, TheFirstGoodReadStartsTheGameTick) {
    PlayerPrefsManager::StartSecondUpdate();  // armed at boot, before the clock is valid
    EXPECT_FALSE(Read(true));
    EXPECT_FALSE(PlayerPrefsManager::IsTickRunning());
    answers = true;
    EXPECT_TRUE(Read(false));
    EXPECT_TRUE(PlayerPrefsManager::IsTickRunning());
}

TEST_F(NetTimeErrorTest, FocusReReadsOnlyAValidClock) {
    EXPECT_FALSE(TimeHelper::OnFocusGained());  // before the first read: nothing
    EXPECT_EQ(requests, 0);
    answers = true;
    ASSERT_TRUE(Read(true));
    answers = false;
    TimeHelper::netTimeStamp += 50;
    EXPECT_TRUE(TimeHelper::OnFocusGained());  // failed re-read: old value runs on, error window
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(TimeHelper::netTimeStamp, 1797868800 + 50);
    PlayerPrefsManager::userData.gameCostTime = TimeHelper::startTime + 75;
    EXPECT_EQ(TimeHelper::PlaySecondsSinceRead(), 75);
}

TEST_F(NetTimeErrorTest, AClosedWindowNoLongerListens) {
    EXPECT_FALSE(Read(true));
    window->OnDisable();
    answers = true;
    EXPECT_TRUE(Read(false));
    EXPECT_FALSE(closed);
    window->OnEnable();
    window.reset();   // destroying an enabled window removes its handlers too
    StopListening();  // the fixture's own handlers
    EXPECT_FALSE(ListenerManager::HasHandlers(GEventType::NetTimeOK));
}

TEST_F(NetTimeErrorTest, WhileAnAnswerIsAwaitedTheGameRunsAndTheWindowWaits) {
    int ticks = 0;
    ScheduleHelper::Schedule([&] { ++ticks; }, 1, ScheduleHelper::Repeatforever, 1);
    Read(true);  // fails: the window stands and freezes the game
    window->OnWindowOpenAniEnd();
    hold = true;
    answers = true;
    window->OnTryBtnClick();
    EXPECT_TRUE(TimeHelper::Reading());
    EXPECT_TRUE(window->isTrying());
    window->OnTryBtnClick();  // presses while it waits send nothing more
    TimeHelper::GetBeiJingTime(false);
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(closed);
    Answer();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(TimeHelper::Reading());

    TimeHelper::OnFocusGained();  // a focus read that hangs: the game tick and timers run on
    EXPECT_TRUE(TimeHelper::Reading());
    Seconds(3);
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(NetTimeErrorTest, AnAnswerForAResetRunIsDropped) {
    hold = true;
    TimeHelper::GetBeiJingTime(true);
    auto stale = std::move(pending);
    TimeHelper::Reset();
    answers = true;
    stale(TimeReply{true, "", {{"Date", "Mon, 21 Dec 2026 16:00:00 GMT"}}});
    EXPECT_FALSE(TimeHelper::IsTimeOK);
    EXPECT_FALSE(TimeHelper::Reading());
}

}  // namespace
