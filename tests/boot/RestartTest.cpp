// The game's one reset: a boot after a played game and the reset is the same as the first boot of
// a fresh process (same scene, timers, handlers, windows, record and log), so no module keeps state
// over a restart (the template feature stands for a feature whose state only its reset clears).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BootFlowFixture.h"
#include "boot/LoadingView.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "support/LoopbackServers.h"
#include "template/TemplateFeature.h"
#include "template/TemplateProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"

namespace {

const TimePageServer::Headers kDate = {{"Date", "Sun, 27 Dec 2026 06:00:00 GMT"}};

// What the modules hold, read from outside.
std::string Fingerprint(const engine::LogCapture& log) {
    std::ostringstream out;
    out << "status " << static_cast<int>(Main::Status()) << " clock " << TimeHelper::IsTimeOK << " tick "
        << PlayerPrefsManager::IsTickRunning() << " scale " << engine::Time::timeScale() << "\n";
    out << "timers " << ScheduleHelper::Count() << "\nhandlers";
    for (int e = 0; e <= static_cast<int>(GEventType::FeatureTicksStop); ++e)
        out << ' ' << ListenerManager::HandlerCount(static_cast<GEventType>(e));
    out << "\ntoasts " << ToastManager::Items().size() << "\ntemplate seconds " << TemplateProxy::Seconds();
    out << "\nlayouts";
    for (const auto& [type, build] : ViewLayouts::All()) out << ' ' << ViewTypeName(type);
    out << "\nwindows";
    for (const auto& [type, view] : ViewManager::ViewDictionary()) out << ' ' << ViewTypeName(type);
    out << "\ninits";
    for (int i = 0; i < static_cast<int>(InitSlot::Count); ++i)
        out << GameHooks::HasInit(static_cast<InitSlot>(i));
    out << "\nrecord " << PlayerPrefsManager::userData.ToJson() << "\nlog\n";
    std::vector<std::string> lines = log.Lines();  // sorted: asset loads finish in any order
    std::sort(lines.begin(), lines.end());
    for (const auto& line : lines) out << line << "\n";
    out << "tree\n" << engine::Driver::Tree();
    return out.str();
}

// The first line where two fingerprints differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        bool ea = !std::getline(x, la), eb = !std::getline(y, lb);
        if (ea && eb) return "";
        if (ea || eb || la != lb) return "line " + std::to_string(n) + ":\n  " + la + "\n  " + lb;
    }
}

class Restart : public BootDriverTest {
protected:
    // A process start: the engine's services fresh, an empty save store, fixture content and the
    // loopback clock.
    void StartProcess() {
        driver.reset();  // one driver at a time: a driver's end puts the real device clock back
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        engine::Assets::SetRoot(std::string(HM_FIXTURES_DIR) + "/cfg");
        engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open(":memory:"));
        TimeHelper::SetTimePage(server.Url());
    }
    // Boots to the loading window's start button and reads the modules. The template feature runs
    // beside the game's features: its state goes only through the reset list.
    std::string Boot() {
        engine::LogCapture log;
        TemplateFeature::Register();
        Main::Boot();
        EmptyHouseScene();
        for (int i = 0; i < 40 && !(LoadingView::instance && LoadingView::instance->StartButtonShown());
             ++i) {
            driver->Step(1, 0.25);
            AwaitClock();
        }
        EXPECT_TRUE(LoadingView::instance && LoadingView::instance->StartButtonShown());
        driver->Advance(0.4);
        return Fingerprint(log);
    }
    void AwaitClock() {
        auto start = std::chrono::steady_clock::now();
        while (TimeHelper::Reading() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            driver->Step(1, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void TearDown() override {
        BootDriverTest::TearDown();
        engine::KeyValueStore::SetDefault(nullptr);
        engine::Assets::SetRoot("assets");
    }

    TimePageServer server{kDate};
};

}  // namespace

TEST_F(Restart, ABootAfterPlayAndTheResetEqualsAFreshBoot) {
    StartProcess();
    const std::string fresh = Boot();

    // Play: start, run the game tick and the save for a while, open and close the debug panel.
    ASSERT_TRUE(driver->Tap("#StartBtnObj"));
    ASSERT_EQ(Main::Status(), BootStatus::Playing);
    driver->Advance(5);
    ViewManager::OpenView(ViewType::CommonExplainView, {std::string("t"), std::string("x")});
    ToastManager::ShowToast("提示", ToastEnum::Tips);
    driver->Advance(1);
    ListenerManager::Trigger(GEventType::DayReset);
    EXPECT_GT(PlayerPrefsManager::userData.gameCostTime, 0);

    // The restart path: the game's reset, then a new process's engine, store and settings.
    GameReset::Run();
    StartProcess();
    const std::string again = Boot();
    EXPECT_EQ(FirstDifference(fresh, again), "");
}
