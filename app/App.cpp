#include "App.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "CommandLine.h"
#include "LogFile.h"
#include "ScriptRunner.h"
#include "Settings.h"
#include "core/platform/AnalyticsSink.h"
#include "core/platform/GameConfig.h"
#include "boot/GameReset.h"
#include "boot/Main.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/Demos.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UiDemo.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& line, int code = 1) {
    std::fprintf(stderr, "housemates: %s\n", line.c_str());
    return code;
}

// What the program shows: the named demo, else the game. A headless game run quits when the
// content tables fail, so its exit code tells. The engine's switches from the settings go first.
bool StartContent(const std::string& demo, const nlohmann::json& settings, bool headless,
                  std::string& error) {
    Settings::ApplyToEngine(settings);
    engine::UiDemo::Register();
    if (demo.empty()) {
        Main::Boot({.quitOnTableFailure = headless});
        return true;
    }
    if (engine::Demos::Build(demo)) return true;
    std::string names;
    for (auto& n : engine::Demos::Names()) names += (names.empty() ? "" : ", ") + n;
    error = "unknown demo " + demo + " (known: " + names + ")";
    return false;
}

std::string TablesFailed() {
    return "the content tables failed to load: " + Main::FailureMessage();
}

void ApplySettings(const nlohmann::json& settings, const fs::path& dataDir) {
    GameConfig::Apply(settings);
    TimeHelper::Configure(settings);
    Main::Configure(settings);
    AnalyticsSink::Configure(settings, dataDir);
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
    if (!StartContent(cl.demo, settings, true, error)) return Fail(error, 2);
    ScriptRunner runner(driver, std::cout, cl.dt.value_or(engine::Driver::kDefaultDt));
    std::string failure;
    bool ok = runner.Run(in, cl.script, failure);
    PlayerPrefsManager::OnApplicationQuit();  // the pending save, written at once
    if (!ok) std::fprintf(stderr, "housemates: script failed: %s\n", failure.c_str());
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
    if (!StartContent(cl.demo, settings, cl.headless, error)) {
        engine::Engine::Shutdown();
        return Fail(error, 2);
    }
    engine::Engine::Run(cl.frames, cl.dt);
    PlayerPrefsManager::OnApplicationQuit();  // the pending save, written at once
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
    LogFile logFile(*dataDir / "housemates.log");  // first, so the settings' log lines are kept
    auto settings = Settings::Load(fs::path(HM_ASSETS_DIR) / Settings::kFileName, Settings::UserCopy(),
                                   cl->settingsFile, error);
    if (!settings) return Fail(error);

    auto store = engine::KeyValueStore::Open((*dataDir / "save.db").string());
    if (!store) return Fail("cannot open the save database in " + dataDir->string());
    engine::KeyValueStore::SetDefault(std::move(store));
    engine::Assets::SetRoot(HM_ASSETS_DIR);
    ApplySettings(*settings, *dataDir);

    // Headless draws in software, and only when a picture is asked for.
    engine::RenderBackend backend = !cl->headless ? engine::RenderBackend::Window
                                    : (!cl->screenshot.empty() || !cl->script.empty())
                                        ? engine::RenderBackend::Offscreen
                                        : engine::RenderBackend::None;
    int code = cl->script.empty() ? RunGame(*cl, *settings, backend) : RunScript(*cl, *settings, backend);
    engine::KeyValueStore::SetDefault(nullptr);
    ResetGameConfig();
    return code;
}
