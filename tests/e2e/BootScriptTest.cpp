// Whole-game runs of the housemates program (in-process) driven by scripts, with the network time
// page served on loopback.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "ScriptFixture.h"
#include "ScriptRunner.h"

namespace {

namespace fs = std::filesystem;
using BootScript = e2e::ScriptTest;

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

// A time page on loopback that holds each answer until the script releases it (or ten seconds
// pass); the script commands "page-asked" (runs frames until the page has been asked) and
// "release-page".
class HeldTimePage {
public:
    HeldTimePage() {
        server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++asked_;
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            res.set_header("Date", "Sun, 27 Dec 2026 06:00:00 GMT");
            res.set_content("ok", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The request makes its way over frames: they run until the page has it (5 s at most).
        ScriptRunner::Register("page-asked", [this](engine::Driver& d, const ScriptRunner::Args&, std::ostream&) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!Asked() && std::chrono::steady_clock::now() < until) d.Step();
            return Asked() ? std::string() : std::string("the time page was not asked");
        });
        ScriptRunner::Register("release-page", [this](engine::Driver&, const ScriptRunner::Args&, std::ostream&) {
            Release();
            return std::string();
        });
    }
    ~HeldTimePage() {
        ScriptRunner::Unregister("page-asked");
        ScriptRunner::Unregister("release-page");
        Release();
        server_.stop();
        thread_.join();
    }
    void Release() {
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }
    bool Asked() {
        std::lock_guard lock(mutex_);
        return asked_ > 0;
    }
    bool Released() {
        std::lock_guard lock(mutex_);
        return release_;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    int asked_ = 0;
    bool release_ = false;
};

// Under "net async" the frames go on while the time page holds its answer (the frames that waited
// for it would reach its three-second time-out and show the error window instead), and a run can
// quit between the request and its answer.
TEST_F(BootScript, UnderNetAsyncARequestSpansFramesAndTheRunCanQuitBeforeItsAnswer) {
    std::string err;
    {
        HeldTimePage page;
        EXPECT_EQ(RunScript("net async\n"
                            "advance 0.5\n"
                            "page-asked\n"
                            "quit\n",
                            page.Url(), err),
                  0)
            << err;
        EXPECT_FALSE(page.Released()) << "the run ended while the answer was held";
    }
    HeldTimePage page;
    EXPECT_EQ(RunScript("net async\n"
                        "advance 0.5\n"
                        "page-asked\n"
                        "expect-hidden #NetTimeErrorView/Bg\n"
                        "release-page\n"
                        "net sync\n"
                        "advance 4\n"
                        "expect-hidden #NetTimeErrorView/Bg\n"
                        "expect-shown #StartBtnObj\n",
                        page.Url(), err),
              0)
        << err;
}

}  // namespace
