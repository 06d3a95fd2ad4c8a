// Whole-game runs of the housemates program (in-process) driven by scripts, with the network time
// page served on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "App.h"

namespace fs = std::filesystem;

namespace {

class BootScript : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(HM_BINARY_DIR) / "e2e" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        server.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Sun, 27 Dec 2026 06:00:00 GMT");
            res.set_content("ok", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        server.stop();
        thread.join();
    }
    // Runs a script against the game with the time page at `timeUrl`; returns the exit code.
    int RunScript(const std::string& script, const std::string& timeUrl, std::string& err) {
        std::ofstream(dir / "settings.json") << R"({"timePageUrl": ")" << timeUrl << R"("})";
        std::ofstream(dir / "run.txt") << script;
        ::testing::internal::CaptureStderr();
        int code = RunHousemates({"--headless", "--data-dir", (dir / "data").string(), "--settings",
                                  (dir / "settings.json").string(), "--script", (dir / "run.txt").string()});
        err = ::testing::internal::GetCapturedStderr();
        return code;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    fs::path dir;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

TEST_F(BootScript, TheGameBootsToTheStartButtonAndPressingItStartsPlay) {
    std::string err;
    int code = RunScript("advance 1\n"
                         "expect-hidden #StartBtnObj\n"
                         "advance 3\n"
                         "expect-shown #StartBtnObj\n"
                         "tap #StartBtnObj\n"
                         "advance 0.5\n"
                         "expect-hidden #LoadingView/MainObj\n",
                         Url(), err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_TRUE(fs::exists(dir / "data" / "save.db"));
}

TEST_F(BootScript, WithoutTheTimePageTheErrorWindowShowsAndTheGameWaits) {
    std::string err;
    int code = RunScript("advance 5\n"
                         "expect-shown #NetTimeErrorView/Bg\n"
                         "expect-hidden #StartBtnObj\n",
                         "http://127.0.0.1:1/", err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
