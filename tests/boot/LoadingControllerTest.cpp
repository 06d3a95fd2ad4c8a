// The loading window's logic: when the start button appears, the bar, and what the button starts.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"

#include <string>
#include <vector>

#include "core/events/ListenerManager.h"
#include "core/runtime/BootFeatures.h"
#include "core/save/PlayerPrefsManager.h"
#include "support/BootFixture.h"

namespace {

class LoadingControllerTest : public BootTest {
protected:
    // The callbacks come in the order progress, show button, hide content and hide background, the
    // last left null here. They capture the fixture, which outlives every controller made in a
    // test body.
    LoadingController Make() {
        return LoadingController({[this](float size, const std::string& text) {
                                      sizes.push_back(size);
                                      texts.push_back(text);
                                  },
                                  [this] { ++buttonShows; }, [this] { log.push_back("hide content"); }, nullptr});
    }
    // Each progress report adds one entry to sizes and one to texts, so back() on either is what
    // the bar shows now.
    std::vector<float> sizes;
    std::vector<std::string> texts;
    std::vector<std::string> log;
    int buttonShows = 0;
};

// The button needs all of: 3 seconds counted, a valid clock, and a cartoon that was either seen
// already or has a window to play in.
TEST_F(LoadingControllerTest, StartButtonNeedsThreeSecondsTheClockAndTheCartoon) {
    struct Case {
        int frames;  // of 0.25 s
        bool clock, seen, window, shown;
    };
    // 12 frames of 0.25 make exactly 3 seconds and pass, while 11 make 2.75 and do not. The fourth
    // and fifth rows differ in the window alone: an unseen cartoon blocks the button until its
    // window exists.
    const Case cases[] = {
        {12, true, true, false, true},   {11, true, true, false, false}, {12, false, true, false, false},
        {12, true, false, false, false}, {12, true, false, true, true},  {40, true, false, true, true},
    };
    for (const auto& c : cases) {
        ResetBootServices();
        // The case's values go in after the reset, so that the reset cannot overwrite them.
        TimeHelper::IsTimeOK = c.clock;
        PlayerPrefsManager::userData.IsOpenCartoonEnd = c.seen;
        BootFeatures::calls.cartoonWindowExists = [&] { return c.window; };
        buttonShows = 0;
        LoadingController loading = Make();
        loading.Start();
        for (int i = 0; i < c.frames; ++i) {
            Frame(0.25);
            loading.Update();
        }
        EXPECT_EQ(loading.StartButtonShown(), c.shown) << c.frames << c.clock << c.seen << c.window;
        // Counts the calls, not just the state: the 40-frame row updates 28 more times after the
        // button is due and must still show it once.
        EXPECT_EQ(buttonShows, c.shown ? 1 : 0);
    }
}

TEST_F(LoadingControllerTest, TheBarCountsScaledTimeOnly) {
    TimeHelper::IsTimeOK = true;
    PlayerPrefsManager::userData.IsOpenCartoonEnd = true;
    LoadingController loading = Make();
    loading.Start();
    Frame(0.25);
    loading.Update();
    // One frame, 0.25 seconds, has counted by now. With the time scale held at zero the next 40
    // frames, 10 seconds of real time, must add nothing.
    TimeScaleReasons::Hold(TimeScaleReasons::NetTimeError);
    for (int i = 0; i < 40; ++i) {
        Frame(0.25);
        loading.Update();
    }
    EXPECT_FLOAT_EQ(loading.curStep(), 0.25f);
    EXPECT_FALSE(loading.StartButtonShown());
    TimeScaleReasons::Release(TimeScaleReasons::NetTimeError);
    // 11 frames add 2.75 to the 0.25 from before the hold, which reaches the 3 seconds exactly.
    for (int i = 0; i < 11; ++i) {
        Frame(0.25);
        loading.Update();
    }
    EXPECT_TRUE(loading.StartButtonShown());
    EXPECT_FLOAT_EQ(sizes.back(), 1.0f);
    EXPECT_EQ(texts.back(), "100%");

    // Half a percent is not rounded up: 0.505 reads 50%, not 51%. A negative value reads 0%, and
    // adding 0.9 with 0.6 as the second argument ends at 0.6, so that argument is a ceiling.
    loading.SetProgress(0.505f);
    EXPECT_EQ(texts.back(), "50%");
    loading.SetProgress(-2);
    EXPECT_EQ(texts.back(), "0%");
    loading.AddSetProgress(0.9f, 0.6f);
    EXPECT_FLOAT_EQ(loading.progress(), 0.6f);
}

// Hooks, event handlers and the log sink all write into one list, so comparing that list checks
// the order across the three as well as the calls themselves.
TEST_F(LoadingControllerTest, TheStartButtonStartsPlayInOrder) {
    for (bool seen : {true, false}) {
        ResetBootServices();
        log.clear();
        GameConfig::instance.Debug = true;  // analytics to the log
        PlayerPrefsManager::userData.IsOpenCartoonEnd = seen;
        auto& g = BootFeatures::calls;
        g.roleTimeOk = [&] { log.push_back("role"); };
        g.playCartoon = [&] { log.push_back("cartoon"); };
        ListenerManager::Add(GEventType::FeatureTicksStart,
                             {{this, "ticks"}, [&](const EventArgs&) { log.push_back("ticks start"); }});
        ListenerManager::Add(GEventType::GameInitLoadingOk,
                             {{this, "ok"}, [&](const EventArgs&) { log.push_back("GameInitLoadingOk"); }});
        ListenerManager::Add(GEventType::ShowRoleRewardView,
                             {{this, "rr"}, [&](const EventArgs&) { log.push_back("ShowRoleRewardView"); }});
        // Argument 0 gives the 24 and argument 2 the 1 in the expected "task 24 +1".
        ListenerManager::Add(GEventType::TaskCountAdd, {{this, "task"}, [&](const EventArgs& a) {
                                 log.push_back("task " + std::to_string(EventArg<int>(a, 0)) + " +" +
                                               std::to_string(EventArg<int>(a, 2)));
                             }});
        // Picks out the lines that matter from the engine log. No expected list holds an auto_Bgm
        // line, so a log line with that name fails the comparison.
        int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) {
            if (line.find("pelago_game_") != std::string_view::npos ||
                line.find("auto_Bgm") != std::string_view::npos || line == "Zelvo 开场2")
                log.emplace_back(line);
        });
        Platform::Init(nullptr);
        engine::Assets::SetRoot(HM_ASSETS_DIR);  // the shipped sound map names the home music
        LoadingController loading = Make();
        loading.OnStartBtnClick();
        // The sink writes into the log list, so it comes off before the comparison and before the
        // next pass starts.
        engine::Log::RemoveSink(sink);
        std::vector<std::string> expected = {
            "hide content",
            R"(analytics pelago_game_init {"initid":2,"initname":"进入主界面场景","initresult":0})",
            "role"};
        // Only the middle differs. With the cartoon seen, the click starts the ticks and announces
        // the loaded game. Otherwise it plays the cartoon and neither event is sent during the
        // click. The login report, the role reward window and the task count follow either way.
        if (seen)
            expected.insert(expected.end(), {"Zelvo 开场2", "ticks start", "GameInitLoadingOk"});
        else
            expected.push_back("cartoon");
        expected.insert(expected.end(), {R"(analytics pelago_game_login {"logintype":"Android登录"})",
                                         "ShowRoleRewardView", "task 24 +1"});
        EXPECT_EQ(log, expected) << seen;
        EXPECT_EQ(engine::Audio::MusicAddress(), "Assets/AddressableAsset/Audio/Midi/home.mid");  // the home music
    }
}

TEST_F(LoadingControllerTest, StartAppliesMuteAndReportsTheLoadingPage) {
    PlayerPrefsManager::userData.isMuteAudio = true;
    GameConfig::instance.Debug = true;
    Platform::Init(nullptr);
    bool background = true;
    // The capture has to exist before Start(), which logs the loading page report.
    engine::LogCapture capture;
    // Start() must work with the first three callbacks empty; the fourth is the one that hides the
    // start background.
    LoadingController loading({nullptr, nullptr, nullptr, [&] { background = false; }});
    loading.Start();
    EXPECT_FALSE(background);
    EXPECT_EQ(AudioManager::instance().musicVolume, 0);
    EXPECT_EQ(AudioManager::instance().soundVolume, 0);
    EXPECT_TRUE(
        capture.Contains(R"(pelago_game_init {"initid":1,"initname":"进入loading页","initresult":0})"));
}

}  // namespace
