#include "App.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>

#include "CommandLine.h"
#include "DataFolderLock.h"
#include "LogFile.h"
#include "QuitSignals.h"
#include "ScriptRunner.h"
#include "Settings.h"
#include "boot/GameReset.h"
#include "boot/Main.h"
#include "core/platform/AnalyticsSink.h"
#include "core/platform/GameConfig.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/save/SaveStorage.h"
#include "core/time/TimeHelper.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameHooks.h"
#include "engine/testing/Demos.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiDemo.h"
#include "ui/common/ToastManager.h"
#include "ui/uiec/UIECDemo.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& line, int code = 1) {
    std::fprintf(stderr, "housemates: %s\n", line.c_str());
    return code;
}

// The asset folder: --assets-dir, $HOUSEMATES_ASSETS_DIR, the installed one next to the program,
// the source tree of a build tree.
std::optional<fs::path> FindAssets(const std::string& given, std::string& error) {
    engine::AssetRootQuery q;
    q.given = given;
    q.environmentVariable = "HOUSEMATES_ASSETS_DIR";
    q.installName = "housemates";
    q.sourceTree = HM_ASSETS_DIR;
    auto dir = engine::AssetRoot::Find(q, error);
    if (dir) engine::Log::Debug("assets: " + dir->string());
    return dir;
}

// Between frames: a quit signal becomes a quit request, and the save's messages for the player
// become toasts once the main canvas (with its toasts) is up.
class FrameDuties {
public:
    FrameDuties()
        : id_(engine::FrameHooks::Add(
              engine::FramePhase::OsEvents,
              [] {
                  if (QuitSignals::Received()) engine::Application::Quit();
                  if (!ToastManager::instance()) return;
                  for (const std::string& text : SaveStorage::TakeNotices()) {
                      ToastManager::ShowToast(text, ToastEnum::Tips);
                  }
              },
              1)) {}
    ~FrameDuties() { engine::FrameHooks::Remove(id_); }
    FrameDuties(const FrameDuties&) = delete;
    FrameDuties& operator=(const FrameDuties&) = delete;

private:
    int id_;
};

// What the program shows: the named demo, else the game. A headless game run quits when the
// content tables fail, so its exit code tells. The engine's switches from the settings go first,
// and without a font face nothing starts. Returns the exit code of a failure, 0 when started.
int StartContent(const std::string& demo, const nlohmann::json& settings, bool headless, std::string& error) {
    Settings::ApplyToEngine(settings);
    if (!engine::FontLibrary::Ready(error)) return 1;
    engine::UiDemo::Register();
    UIEC::UIECDemo::Register();
    if (demo.empty()) {
        Main::Boot({.quitOnTableFailure = headless});
        return 0;
    }
    if (engine::Demos::Build(demo)) return 0;
    std::string names;
    for (auto& n : engine::Demos::Names()) names += (names.empty() ? "" : ", ") + n;
    error = "unknown demo " + demo + " (known: " + names + ")";
    return 2;
}

std::string TablesFailed() {
    return "the game's content failed to load: " + Main::FailureMessage();
}

void ApplySettings(const nlohmann::json& settings, const fs::path& dataDir) {
    GameConfig::Apply(settings);
    TimeHelper::Configure(settings);
    Main::Configure(settings);
    AnalyticsSink::Configure(settings, dataDir);
    auto ledger = settings.is_object() ? settings.find("ledgerFile") : settings.end();
    bool ledgerOn = settings.is_object() && ledger != settings.end() && ledger->is_boolean() && ledger->get<bool>();
    PlayerPrefsManager::SetLedgerFile(ledgerOn ? dataDir / "ledger.txt" : fs::path());
    if (GameConfig::instance.Debug && engine::Log::Level() == engine::LogLevel::Info)
        engine::Log::SetDebug(true);
}

void ResetGameConfig() {
    GameReset::Run();
}

int RunScript(const CommandLine& cl, const nlohmann::json& settings, engine::RenderBackend backend) {
    std::string text, error;
    if (!ScriptRunner::ReadFile(cl.script, text, error)) return Fail(error);
    std::istringstream in(text);
    engine::Driver driver(backend);
    if (!driver.ok()) return Fail("cannot start the renderer");
    if (int code = StartContent(cl.demo, settings, true, error)) return Fail(error, code);
    FrameDuties duties;
    ScriptRunner runner(driver, std::cout, cl.dt.value_or(engine::Driver::kDefaultDt));
    runner.StopWhen([] { return QuitSignals::Received() != 0; });  // within a frame, also inside a long line
    std::string failure;
    bool ok = runner.Run(in, cl.script, failure);
    PlayerPrefsManager::OnApplicationQuit();  // the pending save, written and waited for
    if (!ok) std::fprintf(stderr, "housemates: script failed: %s\n", failure.c_str());
    if (ok && QuitSignals::Received()) {
        return Fail("script stopped by signal " + std::to_string(QuitSignals::Received()) + " before its end");
    }
    if (Main::Failed()) return Fail(TablesFailed());
    if (ok && !cl.screenshot.empty() && !driver.Screenshot(cl.screenshot)) {
        return Fail("cannot write screenshot " + cl.screenshot);
    }
    return ok ? 0 : 1;
}

int RunGame(const CommandLine& cl, const nlohmann::json& settings, engine::RenderBackend backend) {
    engine::EngineOptions o;
    o.backend = backend;
    o.renderEveryFrame = !cl.headless;
    o.silentAudio = cl.headless;
    if (!engine::Engine::Start(o)) {
        return Fail(cl.headless ? "cannot start the offscreen renderer" : "cannot open the game window");
    }
    std::string error;
    if (int failed = StartContent(cl.demo, settings, cl.headless, error)) {
        engine::Engine::Shutdown();
        return Fail(error, failed);
    }
    {
        FrameDuties duties;
        engine::Engine::Run(cl.frames, cl.dt);
    }
    PlayerPrefsManager::OnApplicationQuit();  // the pending save, written and waited for
    int code = Main::Failed() ? Fail(TablesFailed()) : 0;
    if (!cl.screenshot.empty() && !engine::Engine::Screenshot(cl.screenshot)) {
        code = Fail("cannot write screenshot " + cl.screenshot);
    }
    engine::Engine::Shutdown();
    return code;
}

}  // namespace

int RunHousemates(const std::vector<std::string>& args) {
    std::string error;
    auto cl = CommandLine::Parse(args, error);
    if (!cl) return Fail(error, 2);
    if (cl->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Log::ParseLevel(cl->logLevel, level);
    engine::Log::SetLevel(level);

    auto dataDir = Settings::PrepareDataDir(cl->dataDir, error);
    if (!dataDir) return Fail(error);
    auto lock = DataFolderLock::Acquire(*dataDir, error);  // before anything in the folder is touched
    if (!lock) return Fail(error);
    LogFile logFile(*dataDir / "housemates.log");  // first, so the settings' log lines are kept
    auto assets = FindAssets(cl->assetsDir, error);
    if (!assets) return Fail(error);
    auto settings = Settings::Load(*assets / Settings::kFileName, Settings::UserCopy(), cl->settingsFile, error);
    if (!settings) return Fail(error);

    if (!SaveStorage::Open(*dataDir, error)) return Fail(error);
    engine::Assets::SetRoot(*assets);
    ApplySettings(*settings, *dataDir);

    // Headless draws in software, and only when a picture is asked for.
    engine::RenderBackend backend = !cl->headless ? engine::RenderBackend::Window
                                    : (!cl->screenshot.empty() || !cl->script.empty())
                                        ? engine::RenderBackend::Offscreen
                                        : engine::RenderBackend::None;
    QuitSignals::Install();
    int code = cl->script.empty() ? RunGame(*cl, *settings, backend) : RunScript(*cl, *settings, backend);
    SaveStorage::Close();
    ResetGameConfig();
    QuitSignals::Uninstall();
    return code;
}
