// The network clock against loopback servers: reading the Date header, time zones, and every way
// a read can fail.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

#include "core/save/PlayerPrefsManager.h"
#include "support/BootFixture.h"
#include "support/LoopbackServers.h"

namespace {

constexpr const char* kDate = "Mon, 21 Dec 2026 16:00:00 GMT";
constexpr double kUtcStamp = 1797868800;  // 2026-12-21 16:00:00
// Stamps count local wall-clock time as if it were UTC, so the same instant read eight hours east
// is 28800 seconds larger.
constexpr double kUtc8Stamp = kUtcStamp + 8 * 3600;

class NetClockTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // Forced on so that the result does not depend on the network of the machine running the
        // suite.
        engine::Reachability::SetOverride(true);
        // The time-out event has two listeners under different names: this one counts requests for
        // the error window, the other adds a false to the list of answers that ReadFrom examines.
        ListenerManager::Add(GEventType::NetTimeRequestTimeOut,
                             {{this, "error view"}, [this](const EventArgs&) { ++errorViews; }});
        ListenerManager::Add(GEventType::NetTimeOK,
                             {{this, "ok"}, [this](const EventArgs&) { reads.push_back(true); }});
        ListenerManager::Add(GEventType::NetTimeRequestTimeOut,
                             {{this, "fail"}, [this](const EventArgs&) { reads.push_back(false); }});
        // A recognisable value: a good read copies it to TimeHelper::startTime, and a failed one
        // leaves startTime at 0.
        PlayerPrefsManager::userData.gameCostTime = 4242;
    }
    // Fixes the zone offset, in seconds, so that stamps do not follow the zone of the machine.
    void UseClock(int64_t offset) {
        engine::DeviceClock::Set(std::make_shared<engine::FakeDeviceClock>(0, offset));
    }
    // Starts a read and runs frames until its answer came; whether that answer was a good one.
    bool ReadFrom(const std::string& url) {
        TimeHelper::SetTimePage(url);
        // The size is noted first so that an answer left from an earlier read in the same test
        // cannot count as this one's.
        size_t before = reads.size();
        TimeHelper::GetBeiJingTime(true);
        RunWhileReading();
        return reads.size() > before && reads.back();
    }
    // Frames as the loop runs them (the network is polled early in each), until the read answers.
    // Returns how many ran and the longest one.
    std::pair<int, std::chrono::steady_clock::duration> RunWhileReading() {
        int frames = 0;
        auto longest = std::chrono::steady_clock::duration::zero();
        auto start = std::chrono::steady_clock::now();
        // The ten-second limit makes a read that never answers fail the test instead of hanging
        // it.
        while (TimeHelper::Reading() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            auto t = std::chrono::steady_clock::now();
            engine::Time::BeginFrame(1.0 / 60);
            engine::FrameHooks::Run(engine::FramePhase::EarlyUpdate);
            // Measured before the sleep, so the longest frame shows the time spent in the frame's
            // own work, not the pause that follows.
            longest = std::max(longest, std::chrono::steady_clock::now() - t);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return {frames, longest};
    }
    // Runs `fn` with the TZ variable set to `zone`, then puts it back.
    template <class Fn>
    static void InZone(const char* zone, Fn fn) {
        const char* old = std::getenv("TZ");
        // Copied because setenv may invalidate the pointer getenv returned. Afterwards the old
        // pointer is used only to tell whether the variable was set: an unset TZ and an empty one
        // are different things.
        std::string saved = old ? old : "";
        setenv("TZ", zone, 1);
        // Makes the C library take up the new zone; the call at the end does the same for the
        // restored one.
        tzset();
        fn();
        if (old)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    int errorViews = 0;
    std::vector<bool> reads;
};

TEST_F(NetClockTest, DateUnderUtcAndUtcPlus8) {
    TimePageServer page(TimePageServer::Headers{{"Date", kDate}});
    UseClock(0);
    engine::LogCapture log;
    ASSERT_TRUE(ReadFrom(page.Url()));
    EXPECT_TRUE(TimeHelper::IsTimeOK);
    EXPECT_EQ(TimeHelper::netTimeStamp, kUtcStamp);
    EXPECT_EQ(TimeHelper::GetNowDay(), 20808);
    EXPECT_EQ(TimeHelper::startTime, 4242);
    EXPECT_TRUE(log.Contains("获取网络时间成功：2026年12月21日 16:00:00"));

    // 16:00 plus 8 hours is exactly 24:00, so the day number moves from 20808 to 20809 although
    // the page sends the same header.
    UseClock(8 * 3600);  // the same instant is local midnight of the next day
    ASSERT_TRUE(ReadFrom(page.Url()));
    EXPECT_EQ(TimeHelper::netTimeStamp, kUtc8Stamp);
    EXPECT_EQ(TimeHelper::GetNowDay(), 20809);
    EXPECT_EQ(reads, (std::vector<bool>{true, true}));
    EXPECT_EQ(errorViews, 0);
}

TEST_F(NetClockTest, SystemClockFollowsTheTzVariable) {
    TimePageServer page(TimePageServer::Headers{{"Date", kDate}});
    bool ok = false;
    // In POSIX zone strings the sign counts hours west of Greenwich, so "CST-8" is eight hours
    // east. No fake clock is set here, which leaves the system's own zone handling in charge.
    InZone("CST-8", [&] { ok = ReadFrom(page.Url()); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(TimeHelper::netTimeStamp, kUtc8Stamp);
}

// The device's own date (whatever month the suite runs in) must not matter: summer time of the
// instant read decides the offset.
TEST_F(NetClockTest, LocalTimeUsesTheOffsetOfTheInstantRead) {
    constexpr double kJulyNoonUtc = 1753099200;  // Mon, 21 Jul 2025 12:00:00 GMT
    TimePageServer summer(TimePageServer::Headers{{"Date", "Mon, 21 Jul 2025 12:00:00 GMT"}});
    TimePageServer winter(TimePageServer::Headers{{"Date", "Sun, 21 Dec 2025 12:00:00 GMT"}});
    bool ok = false;
    double summerStamp = 0;
    // This zone is five hours behind UTC in winter and four in summer. Reading a July and a
    // December date in one run means that an offset taken from today's date would get one of them
    // wrong.
    InZone("EST5EDT", [&] {
        ok = ReadFrom(summer.Url());
        // Saved at once, because the winter read overwrites netTimeStamp.
        summerStamp = TimeHelper::netTimeStamp;
        ok = ok && ReadFrom(winter.Url());
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(summerStamp, kJulyNoonUtc - 4 * 3600) << "08:00 EDT";
    EXPECT_EQ(TimeHelper::netTimeStamp, 1766318400 - 5 * 3600) << "07:00 EST";
}

TEST_F(NetClockTest, TheDateHeaderIsFoundWhateverItsCase) {
    struct Case {
        const char* what;
        TimePageServer::Headers headers;
        bool ok;
        double stamp;  // after the read; 1000 is the value before it
        const char* why = "";
    };
    // The accepted years include both ends: the first second of 2000 and the last of 2100 pass. A
    // failing case names the reason expected in the log; the good ones leave it empty.
    const Case cases[] = {
        {"lower-case name", {{"date", kDate}}, true, kUtcStamp},
        {"upper-case name", {{"DATE", kDate}}, true, kUtcStamp},
        {"two Date headers: the first",
         {{"Date", kDate}, {"Date", "Tue, 22 Dec 2026 16:00:00 GMT"}},
         true,
         kUtcStamp},
        {"no Date header", {{"Server", "x"}}, false, 1000, "the answer has no Date header"},
        {"garbage date", {{"Date", "yesterday-ish"}}, false, 1000, "not an HTTP date: \"yesterday-ish\""},
        {"empty date", {{"Date", ""}}, false, 1000, "not an HTTP date"},
        {"year 9999",
         {{"Date", "Fri, 31 Dec 9999 23:59:59 GMT"}},
         false,
         1000,
         "year 9999 is outside 2000 to 2100"},
        {"year 1970",
         {{"Date", "Thu, 01 Jan 1970 00:00:00 GMT"}},
         false,
         1000,
         "year 1970 is outside 2000 to 2100"},
        {"first second of 2000", {{"Date", "Sat, 01 Jan 2000 00:00:00 GMT"}}, true, 946684800},
        {"last second of 2100", {{"Date", "Fri, 31 Dec 2100 23:59:59 GMT"}}, true, 4133980799},
    };
    UseClock(0);
    for (const auto& c : cases) {
        TimePageServer page(c.headers);
        // Put back before each read, so that a failed case can show the clock was left alone and a
        // good one cannot pass on the previous stamp.
        TimeHelper::netTimeStamp = 1000;
        engine::LogCapture log;
        EXPECT_EQ(ReadFrom(page.Url()), c.ok) << c.what;
        EXPECT_EQ(TimeHelper::netTimeStamp, c.stamp) << c.what;
        if (!c.ok) {
            EXPECT_TRUE(log.Contains("获取网络时间错误: ") && log.Contains(c.why))
                << c.what << ": " << (log.Lines().empty() ? "" : log.Lines().back());
        }
    }
}

// The day mark never moves back to a day already reset (a late reading's reset would run again on
// the right day); only a mark no reading can give comes back.
TEST_F(NetClockTest, ADayMarkBeyondTheNetworkDayStaysUnlessNoReadingCanGiveIt) {
    TimePageServer page(TimePageServer::Headers{{"Date", kDate}});
    UseClock(0);
    // One day past the 20808 that this page gives: a later reading can still reach it, so the mark
    // stays and the log explains the delay.
    PlayerPrefsManager::userData.markDay = 20809;  // reset by a reading a day late
    engine::LogCapture log;
    ASSERT_TRUE(ReadFrom(page.Url()));
    EXPECT_EQ(PlayerPrefsManager::userData.markDay, 20809);
    EXPECT_TRUE(log.Contains("the saved day mark 20809 is later than the network day 20808; the next day reset"));
    // Accepted dates end with the year 2100, near day 47846, so no reading could ever catch up
    // with this mark and the daily reset would never run again. It is therefore brought back to
    // the day just read.
    PlayerPrefsManager::userData.markDay = 2932897;  // left by an answer of 9999-12-31 in an old save
    ASSERT_TRUE(ReadFrom(page.Url()));
    EXPECT_EQ(PlayerPrefsManager::userData.markDay, 20808);
    EXPECT_TRUE(log.Contains("the saved day mark 2932897 is later than any network day; brought back to 20808"));
    PlayerPrefsManager::userData.markDay = 20000;  // an earlier mark stays: the day reset runs
    ASSERT_TRUE(ReadFrom(page.Url()));
    EXPECT_EQ(PlayerPrefsManager::userData.markDay, 20000);
}

TEST_F(NetClockTest, AHangingPageNeverHoldsTheFrames) {
    SilentPort silent;
    TimeHelper::SetTimePage(silent.Url());
    engine::LogCapture log;
    auto start = std::chrono::steady_clock::now();
    TimeHelper::GetBeiJingTime(true);
    // The request has to return at once and leave the waiting to the frames; the page never
    // answers.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    TimeHelper::netTimeStamp = 1000;
    TimeHelper::IsTimeOK = true;
    // The clock is marked good just above, so gaining focus reports true even with a read pending.
    // That no second request starts shows below, in a single failed answer and a single error
    // view.
    EXPECT_TRUE(TimeHelper::OnFocusGained());  // two focus gains while it hangs: still one request
    EXPECT_TRUE(TimeHelper::OnFocusGained());
    auto [frames, longest] = RunWhileReading();
    // With a 2 ms pause per frame, 3 s leave room for at most 1500 frames, so 300 allows for a
    // slow machine and still proves that the loop was not blocked.
    EXPECT_GT(frames, 300) << "the frames ran on through the 3 s wait";
    EXPECT_LT(longest, std::chrono::milliseconds(100));
    EXPECT_EQ(reads, (std::vector<bool>{false}));
    EXPECT_EQ(errorViews, 1);
    EXPECT_TRUE(log.Contains("获取网络时间错误: time-out: "));
}

TEST_F(NetClockTest, FailedReadsKeepTheClockAndAskForTheErrorWindow) {
    SilentPort silent;
    // Two failures of different kinds: a server that accepts nothing and says nothing until the
    // time-out, and a port that refuses the connection.
    const std::string urls[] = {silent.Url(), RefusedUrl()};
    UseClock(0);
    TimeHelper::netTimeStamp = 1000;
    for (const auto& url : urls) {
        engine::LogCapture log;
        EXPECT_FALSE(ReadFrom(url)) << url;
        EXPECT_TRUE(log.Contains("获取网络时间错误: ")) << url;
    }
    engine::LogCapture log;
    // Plain http is accepted for the loopback servers of these tests, but for another host it is
    // turned down with a reason of its own. This is the third failure counted below.
    EXPECT_FALSE(ReadFrom("http://192.0.2.1/")) << "plain http to another machine";
    EXPECT_TRUE(log.Contains("获取网络时间错误: plain http refused for 192.0.2.1"));
    EXPECT_FALSE(TimeHelper::IsTimeOK);
    EXPECT_EQ(TimeHelper::netTimeStamp, 1000);
    EXPECT_EQ(TimeHelper::startTime, 0);
    EXPECT_EQ(errorViews, 3);
    EXPECT_EQ(reads, (std::vector<bool>{false, false, false}));
}

TEST_F(NetClockTest, NoNetworkMeansNoRequest) {
    // Raised on the server's thread and read after the join, so the two threads do not touch it at
    // the same time.
    int requests = 0;
    httplib::Server server;
    server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.set_header("Date", kDate);
    });
    int port = server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, hence a thread of its own; the loop
    // below waits until it is running.
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Reachability::SetOverride(false);
    engine::LogCapture log;
    EXPECT_FALSE(ReadFrom("http://127.0.0.1:" + std::to_string(port) + "/"));
    EXPECT_TRUE(log.Contains("获取网络时间错误: no network connection"));
    engine::Reachability::SetOverride(true);
    EXPECT_TRUE(ReadFrom("http://127.0.0.1:" + std::to_string(port) + "/"));
    // The stop has to come before the join, which would otherwise wait forever. One request in
    // total shows that the offline read never reached the server.
    server.stop();
    thread.join();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(errorViews, 1);
    EXPECT_EQ(reads, (std::vector<bool>{false, true}));
}

TEST_F(NetClockTest, TheRequestUsesTheTimePageAndTheTimeOut) {
    std::string url;
    int timeout = 0;
    // Replaces the network by a function that records its arguments and answers inside the call.
    // The read is therefore finished when GetBeiJingTime returns, and no frames are needed.
    TimeHelper::SetTransport(
        [&](const std::string& u, int t, std::function<void(TimeReply)> done) {
            url = u;
            timeout = t;
            done(TimeReply{true, "", {{"Date", kDate}}});
        },
        [] { return true; });
    TimeHelper::Configure(nlohmann::json{{"timePageUrl", "https://time.example/"}});
    TimeHelper::GetBeiJingTime(true);
    EXPECT_TRUE(TimeHelper::IsTimeOK);
    EXPECT_EQ(url, "https://time.example/");
    // In milliseconds: the 3 s that the hanging-page test waits out.
    EXPECT_EQ(timeout, 3000);
}

}  // namespace
