// The boot as a whole, headless: the boot steps in order, the table failure, the loading window's
// start button against a loopback time page, the error window without one, and the focus handlers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BootFlowFixture.h"
#include "boot/LoadingView.h"
#include "boot/Main.h"
#include "boot/NetTimeErrorView.h"
#include "core/events/ListenerManager.h"
#include "core/platform/GameConfig.h"
#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "core/time/TimeScaleReasons.h"
#include "core/util/ObjPool.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/Driver.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "support/LoopbackServers.h"
#include "support/TempDir.h"
#include "ui/frame/ViewManager.h"

namespace fs = std::filesystem;

namespace {

// Serves both as the asset root of each test and as the source that the table failure test copies
// before it damages a file. Nothing here writes into it, so one test cannot spoil the tables of
// another.
const fs::path kCfgRoot = fs::path(HM_FIXTURES_DIR) / "cfg";
// A test whose time page answers with this header ends up with TimeHelper::IsTimeOK true. Tests
// that need the clock to fail point TimeHelper at RefusedUrl() instead.
const TimePageServer::Headers kDate = {{"Date", "Sun, 27 Dec 2026 06:00:00 GMT"}};

// Each test chooses a time page first, then boots and drives frames by hand, so it decides whether
// the clock read succeeds. The tick events, and whatever else a test adds, go into one journal,
// which lets a test check order across different sources.
class BootFlow : public BootDriverTest {
protected:
    // The base runs first because it resets the static state; the root, the store and the
    // listeners set after it then belong to the boot that the test starts.
    void SetUp() override {
        BootDriverTest::SetUp();
        engine::Assets::SetRoot(kCfgRoot);
        // Each test opens its own store, so no save carries over and the boot meets a new player,
        // as the " new" entries of the first test expect.
        engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open(":memory:"));
        ListenerManager::Add(GEventType::FeatureTicksStart,
                             {{this, "start"}, [this](const EventArgs&) { journal.push_back("ticks start"); }});
        ListenerManager::Add(GEventType::FeatureTicksStop,
                             {{this, "stop"}, [this](const EventArgs&) { journal.push_back("ticks stop"); }});
    }
    // The base drops the driver and resets the game while the store and the asset root are still
    // in place; these two go back afterwards.
    void TearDown() override {
        BootDriverTest::TearDown();
        engine::KeyValueStore::SetDefault(nullptr);
        engine::Assets::SetRoot("assets");
    }
    // Boots and runs frames of `dt` until the loading window has started and the clock read has
    // answered.
    void BootToLoading(double dt = engine::Driver::kDefaultDt) {
        Main::Boot();
        // Registered after Boot, which registers the game's features, and before the first frame,
        // so the empty scene is there when the boot steps run.
        EmptyHouseScene();
        // The boot spreads over several frames. The limit of 20 turns a boot that stops early into
        // a failed check with its message instead of an endless loop.
        for (int i = 0; i < 20 && !LoadingView::instance; ++i) driver->Step(1, dt);
        ASSERT_EQ(Main::Status(), BootStatus::Loading) << Main::FailureMessage();
        ASSERT_NE(LoadingView::instance, nullptr);
        AwaitClock();
    }
    // Frames that take no game time, until the clock read under way has its answer.
    void AwaitClock() {
        auto start = std::chrono::steady_clock::now();
        // The answer comes in real time while frames pick it up, so the loop steps with a delta of
        // 0 and sleeps a millisecond between steps. The bar and the animations stay where they
        // were. After ten real seconds the loop gives up and the check below fails.
        while (TimeHelper::Reading() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            driver->Step(1, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(TimeHelper::Reading());
    }
    // Called before the boot by the tests that go on to tap the start button, so that the event
    // lands in the same journal as the tick events.
    void ListenLoadingOk() {
        ListenerManager::Add(GEventType::GameInitLoadingOk, {{this, "test"}, [this](const EventArgs&) {
                                                                 journal.push_back("GameInitLoadingOk");
                                                             }});
    }

    std::vector<std::string> journal;
};

}  // namespace

TEST_F(BootFlow, ModelInitsRunInTheirOrderAndMissingOnesAreLoggedInPlace) {
    TimeHelper::SetTimePage(RefusedUrl());
    Main::Boot();  // registers the game's features; the models below stand in for theirs
    for (InitSlot slot :
         {InitSlot::PartyProxy, InitSlot::GuideProxy, InitSlot::RoleProxy, InitSlot::HouseProxy, InitSlot::ItemProxy,
          InitSlot::TaskProxy, InitSlot::CommonProxy, InitSlot::RandomEventProxy, InitSlot::CurrencyProxy,
          InitSlot::RoleRewardProxy, InitSlot::HouseworkProxy, InitSlot::UpgradeProxy, InitSlot::DecorateProxy,
          InitSlot::LotteryProxy, InitSlot::ActivityLotteryProxy, InitSlot::SignProxy, InitSlot::OnLineProxy,
          InitSlot::MemoryProxy}) {
        GameHooks::SetInit(slot, [this, slot] {
            // The flag is read when the Init runs, not when it is registered. Each entry thus
            // proves that the save was already loaded and still marked new at that moment.
            journal.push_back(std::string(SlotName(slot)) +
                              (PlayerPrefsManager::userData.IsNewPlayer ? " new" : " old"));
        });
    }
    // A skipped model would be journaled by the part of its log line before the first dot, at the
    // place where its Init was due and without " new" or " old", so it would break the comparison
    // below. The sink captures this fixture and is removed once the frames have run.
    int sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
        if (line.find(".Init skipped") != std::string_view::npos)
            journal.push_back(std::string(line.substr(0, line.find('.'))));
    });
    GameConfig::instance.isGuide = false;  // every tutorial step is finished after the models are up
    BootFeatures::calls.guideFinishAll = [this] { journal.push_back("guide finish all"); };
    driver->Step(5);
    engine::Log::RemoveSink(sink);
    const std::vector<std::string> expected = {
        "GuideProxy new",   "ItemProxy new",  "HouseProxy new",   "TaskProxy new",
        "RoleProxy new",    "DecorateProxy new",  "HouseworkProxy new", "UpgradeProxy new",
        "MemoryProxy new",  "CommonProxy new", "LotteryProxy new", "ActivityLotteryProxy new",
        "RandomEventProxy new", "CurrencyProxy new", "RoleRewardProxy new", "SignProxy new",
        "OnLineProxy new",  "PartyProxy new", "guide finish all",
    };
    // Compares the first 19 entries, 18 models and the guide call, so later events do not matter.
    // The minimum keeps the range inside a journal that came out shorter.
    std::vector<std::string> inits(journal.begin(),
                                   journal.begin() + std::min(journal.size(), expected.size()));
    EXPECT_EQ(inits, expected);
    EXPECT_EQ(PlayerPrefsManager::userData.SaveFlag, 1);
    EXPECT_FALSE(PlayerPrefsManager::userData.IsNewPlayer);  // cleared after the Inits
    EXPECT_EQ(PlayerPrefsManager::userData.markDay, 0);      // made before the clock was read
}

// The extra frames give the second object time to start. It must neither replace Main::instance
// nor build a start screen of its own.
TEST_F(BootFlow, SecondBootObjectDoesNothing) {
    TimeHelper::SetTimePage(RefusedUrl());
    Main* first = Main::Boot();
    driver->Step();
    Main* second = Main::Boot();
    driver->Step(3);
    EXPECT_EQ(Main::instance, first);
    EXPECT_EQ(second->StartBGobj, nullptr);
    EXPECT_NE(first->StartBGobj, nullptr);
}

// One pass has a row that cannot be parsed, the other lacks a file. In both the boot must stop
// before the view manager and the loading window exist, with the file's name in the message and on
// the start screen.
TEST_F(BootFlow, ABrokenOrMissingTableStopsTheBootOnTheStartScreenWithItsMessage) {
    for (const char* file : {"Item.txt", "Activity.txt"}) {
        hmtest::TempDir root("bootflow-cfg");
        fs::copy(kCfgRoot, root.path(), fs::copy_options::recursive);
        fs::path table = root / "Cfg" / "Auto" / file;
        if (std::string(file) == "Item.txt") {
            // The first cell is 100000 digits long, so the row is broken and also tests that the
            // message is cut: it must stay under 400 characters.
            std::ofstream(table, std::ios::app) << "\n" << std::string(100000, '7') << "^broken\n";
        } else {
            fs::remove(table);
        }
        engine::Assets::SetRoot(root.path());
        Main::Boot({.quitOnTableFailure = true});
        driver->Step(10);
        EXPECT_EQ(Main::Status(), BootStatus::TablesFailed) << file;
        EXPECT_TRUE(Main::Failed());
        EXPECT_NE(Main::FailureMessage().find(file), std::string::npos) << Main::FailureMessage();
        EXPECT_LT(Main::FailureMessage().size(), 400u) << "a long cell is quoted by its start";
        EXPECT_TRUE(engine::Driver::Shown("StartBG"));
        EXPECT_NE(engine::Driver::Text("StartBG/StartBGText").value_or("").find(file), std::string::npos);
        auto* text = engine::Driver::Find("StartBG/StartBGText")->GetComponent<engine::Text>();
        EXPECT_LT(text->Settings().wrapWidth, 720) << "the message wraps inside the screen";
        if (std::string(file) == "Item.txt") {
            EXPECT_GT(text->lineCount(), 2);
        }
        EXPECT_EQ(LoadingView::instance, nullptr);
        EXPECT_EQ(ViewManager::instance(), nullptr);
        EXPECT_TRUE(engine::Application::quitRequested());
        // Boot state is static, so the second pass needs a full reset. SetUp follows at once
        // because the framework calls TearDown once more after the test. Doing this inside the
        // loop also moves the asset root away before the temporary directory is destroyed.
        TearDown();  // a fresh process for the next case
        SetUp();
    }
}

TEST_F(BootFlow, StartButtonAppearsAtThreeSecondsWithAValidClockAndStartsPlay) {
    TimePageServer server(kDate);
    TimeHelper::SetTimePage(server.Url());
    ListenLoadingOk();
    BootToLoading(0.25);  // frames of a quarter second add up exactly
    EXPECT_TRUE(TimeHelper::IsTimeOK);
    // This is the save manager's own tick, which runs as soon as the clock is valid. It is
    // separate from the feature ticks that the journal records.
    EXPECT_TRUE(PlayerPrefsManager::IsTickRunning());
    EXPECT_FALSE(engine::Driver::Shown("StartBG"));  // hidden when the loading window starts
    EXPECT_TRUE(engine::Driver::Shown("#LoadingView/MainObj/BarObj"));
    EXPECT_FALSE(engine::Driver::Shown("#StartBtnObj"));

    // The bar counts from the window's start; the button shows on the frame it reaches 3 s.
    while (LoadingView::instance->CurStep() < 2.75f) driver->Step(1, 0.25);
    EXPECT_FALSE(LoadingView::instance->StartButtonShown());
    // 2.75 of 3 seconds is 91.67 percent, so the text cuts the fraction off and does not round to
    // 92.
    EXPECT_EQ(engine::Driver::Text("#ProgressText").value_or(""), "91%");
    driver->Step(1, 0.25);
    EXPECT_TRUE(LoadingView::instance->StartButtonShown());
    EXPECT_FALSE(engine::Driver::Shown("#LoadingView/MainObj/BarObj"));
    driver->Advance(0.4);  // the pop-in
    ASSERT_TRUE(engine::Driver::Shown("#StartBtnObj"));

    ASSERT_TRUE(driver->Tap("#StartBtnObj"));
    // The whole journal is compared: the feature ticks start before the loading event goes out,
    // and each happens once.
    EXPECT_EQ(journal, (std::vector<std::string>{"ticks start", "GameInitLoadingOk"}));
    EXPECT_EQ(Main::Status(), BootStatus::Playing);
    EXPECT_TRUE(PlayerPrefsManager::userData.IsOpenCartoonEnd);  // the fixture has no comic clip: seen at once
    EXPECT_FALSE(engine::Driver::Shown("#LoadingView/MainObj"));
}

// The failed read opens the error window, which holds the time scale at 0 under its own reason.
// The retry must release that hold, after which the bar goes on from where it stood.
TEST_F(BootFlow, WithoutATimePageTheErrorWindowFreezesTheGameUntilARetrySucceeds) {
    TimeHelper::SetTimePage(RefusedUrl());
    ListenLoadingOk();
    BootToLoading();
    EXPECT_FALSE(TimeHelper::IsTimeOK);
    driver->Advance(0.5);  // the error window's opening animation, on unscaled time
    ASSERT_TRUE(engine::Driver::Shown("#NetTimeErrorView/Bg"));
    EXPECT_TRUE(TimeScaleReasons::Holds(TimeScaleReasons::NetTimeError));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
    // The bar may have moved a little before the freeze, so its value is remembered and not
    // assumed to be 0.
    float bar = LoadingView::instance->CurStep();
    driver->Advance(5);
    EXPECT_FLOAT_EQ(LoadingView::instance->CurStep(), bar);  // the game waits
    EXPECT_FALSE(LoadingView::instance->StartButtonShown());
    EXPECT_FALSE(PlayerPrefsManager::IsTickRunning());

    TimePageServer server(kDate);
    // Set before the tap, so that the retry reads the page that answers.
    TimeHelper::SetTimePage(server.Url());
    ASSERT_TRUE(driver->Tap("#NetTimeErrorView/Bg/TryBtn"));
    AwaitClock();
    EXPECT_TRUE(TimeHelper::IsTimeOK);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    driver->Advance(0.5);  // the close animation, then the window is gone
    EXPECT_FALSE(engine::Driver::Shown("#NetTimeErrorView/Bg"));
    driver->Advance(3);
    EXPECT_TRUE(LoadingView::instance->StartButtonShown());
    EXPECT_TRUE(PlayerPrefsManager::IsTickRunning());
    driver->Advance(0.4);
    ASSERT_TRUE(driver->Tap("#StartBtnObj"));
    EXPECT_EQ(journal.back(), "GameInitLoadingOk");
}

// The journal is not cleared after the boot, so the exact comparison also shows that a valid clock
// alone does not start the feature ticks while the loading window is up.
TEST_F(BootFlow, FocusLossReportsAndStopsTheTicksFocusGainRestartsThemOnceTheClockIsValid) {
    TimePageServer server(kDate);
    TimeHelper::SetTimePage(server.Url());
    GameConfig::instance.Debug = true;  // analytics events go to the log
    BootToLoading();
    // Created after the boot, so the logout line it finds comes from the focus change.
    engine::LogCapture log;
    driver->Focus(false);
    driver->Focus(true);
    AwaitClock();
    EXPECT_TRUE(log.Contains("analytics pelago_game_logout {\"onlinetime\":"));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"ticks stop", "ticks start"}));
    EXPECT_TRUE(engine::Driver::Shown("#GMView"));  // debug builds open the panel
}

TEST_F(BootFlow, FocusGainBeforeAValidClockStartsNothing) {
    TimeHelper::SetTimePage(RefusedUrl());
    BootToLoading();
    driver->Focus(false);
    // Drops whatever the focus loss journaled, so the check below sees the gain alone.
    journal.clear();
    driver->Focus(true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(BootFlow, PoolsParkUnderTheCanvasPoolRootAndTheBootObject) {
    TimeHelper::SetTimePage(RefusedUrl());
    BootToLoading();
    engine::Node* item = engine::Node::CreateUI("Cell");
    // The two pools differ in the fourth argument: true parks nodes under the canvas pool root,
    // false under the boot object. The same node goes through both, so its parent must change with
    // the second Put.
    ObjPool ui(item->transform(), true, false, true, 1);
    ObjPool scene(item->transform(), true, false, false, 1);
    engine::Node* uiRoot = ViewManager::instance()->UIPoolRoot;
    ASSERT_NE(uiRoot, nullptr);
    engine::Node* parked = engine::Node::CreateUI("Parked");
    ui.Put(parked->transform());
    EXPECT_EQ(parked->parent(), uiRoot);
    scene.Put(parked->transform());
    EXPECT_EQ(parked->parent(), Main::instance->node());
    EXPECT_EQ(scene.Template()->node()->parent(), Main::instance->node());
}
