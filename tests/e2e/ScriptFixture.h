#pragma once
// Whole-game runs of the housemates program (in-process) driven by scripts, each in a fresh
// temporary folder (kept when the test fails), with the network time page served on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <thread>

#include "App.h"

namespace e2e {

// The numbers that a script's `tree` lines show for a node as text="N", in order.
inline std::vector<int> TreeNumbers(const std::string& out, const std::string& nodeName) {
    std::vector<int> found;
    std::regex line(nodeName + R"re( active shown text="(\d+)")re");
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        found.push_back(std::stoi((*it)[1]));
    return found;
}

// The numbers of every line of a run's output that starts with `tag` and a space and holds at
// least `count` whole numbers after it, in order (the first `count` of each).
inline std::vector<std::vector<long long>> TaggedNumbers(const std::string& out, const std::string& tag, size_t count) {
    std::vector<std::vector<long long>> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(tag + " ", 0) != 0) continue;
        std::istringstream words(line.substr(tag.size() + 1));
        std::vector<long long> v;
        for (long long n; v.size() < count && words >> n;) v.push_back(n);
        if (v.size() == count) lines.push_back(v);
    }
    return lines;
}

namespace fs = std::filesystem;

// The start of a new save's first run: after the start button the opening comic shows; skip it and
// let its closing clouds pass.
inline constexpr const char* kFirstRunStart =
    "advance 4\n"
    "tap #StartBtnObj\n"
    "advance 1\n"
    "tap #SkipBtnObj\n"
    "advance 1.5\n";

// The sign-in board opens by itself once the WC opens (and again at a start while today's sign-in is
// open); scenarios about something else close it.
inline constexpr const char* kCloseSignBoard = "tap #SignView/Bg/btnClose\nadvance 1\n";

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hm-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        server.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Sun, 27 Dec 2026 06:00:00 GMT");
            res.set_content("ok", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop before the listening starts would be missed, and the join in TearDown hang.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        server.stop();
        if (thread.joinable()) thread.join();
        if (!HasFailure()) fs::remove_all(dir);
    }
    // Runs a script against the game with the time page at `timeUrl` (and any further arguments);
    // returns the exit code. The tutorial is off (its blocker swallows every tap of a new save)
    // unless the test sets `guide`; the debug panel is on when it sets `debug`.
    int RunScript(const std::string& script, const std::string& timeUrl, std::string& err,
                  const std::vector<std::string>& extra = {}) {
        std::ofstream(dir / "settings.json") << R"({"timePageUrl": ")" << timeUrl << "\", "
                                             << (moreSettings.empty() ? "" : moreSettings + ", ")
                                             << R"("gameConfig": {"isGuide": )" << (guide ? "true" : "false")
                                             << R"(, "Debug": )" << (debug ? "true" : "false") << "}}";
        std::ofstream(dir / "run.txt") << script;
        std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--settings",
                                         (dir / "settings.json").string(), "--script", (dir / "run.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        ::testing::internal::CaptureStderr();
        int code = RunHousemates(args);
        err = ::testing::internal::GetCapturedStderr();
        // Every sound and piece of music the run plays has a score in the sound map.
        EXPECT_EQ(err.find("音频在Resource中不存在"), std::string::npos) << "missing audio:\n" << err;
        return code;
    }
    // RunScript with the run's standard output caught in `out`.
    int RunCapturing(const std::string& script, const std::string& timeUrl, std::string& err, std::string& out,
                     const std::vector<std::string>& extra = {}) {
        ::testing::internal::CaptureStdout();
        int code = RunScript(script, timeUrl, err, extra);
        out = ::testing::internal::GetCapturedStdout();
        return code;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    bool guide = false;  // the tutorial runs (GameConfig.isGuide)
    bool debug = false;  // the debug panel is there (GameConfig.Debug)
    std::string moreSettings;  // further members of the settings object, e.g. "\"activityUrl\": \"...\""
    fs::path dir;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

}  // namespace e2e
