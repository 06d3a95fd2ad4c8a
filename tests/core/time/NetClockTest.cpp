// The network clock against loopback servers: reading the Date header, time zones, and every way
// a read can fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "support/BootFixture.h"
#include "support/LoopbackServers.h"
#include "core/save/PlayerPrefsManager.h"

namespace {

constexpr const char* kDate = "Mon, 21 Dec 2026 16:00:00 GMT";
constexpr double kUtcStamp = 1797868800;  // 2026-12-21 16:00:00
constexpr double kUtc8Stamp = kUtcStamp + 8 * 3600;

class NetClockTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        engine::Reachability::SetOverride(true);
        TimeHelper::hooks.openErrorView = [this] { ++errorViews; };
        ListenerManager::Add(GEventType::NetTimeOK,
                             {{this, "ok"}, [this](const EventArgs&) { reads.push_back(true); }});
        ListenerManager::Add(GEventType::NetTimeRequestTimeOut,
                             {{this, "fail"}, [this](const EventArgs&) { reads.push_back(false); }});
        PlayerPrefsManager::userData.gameCostTime = 4242;
    }
    void UseClock(int64_t offset) {
        engine::DeviceClock::Set(std::make_shared<engine::FakeDeviceClock>(0, offset));
    }
    bool ReadFrom(const std::string& url) {
        TimeHelper::SetTimePage(url);
        return TimeHelper::GetBeiJingTime(true);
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

    UseClock(8 * 3600);  // the same instant is local midnight of the next day
    ASSERT_TRUE(ReadFrom(page.Url()));
    EXPECT_EQ(TimeHelper::netTimeStamp, kUtc8Stamp);
    EXPECT_EQ(TimeHelper::GetNowDay(), 20809);
    EXPECT_EQ(reads, (std::vector<bool>{true, true}));
    EXPECT_EQ(errorViews, 0);
}

TEST_F(NetClockTest, SystemClockFollowsTheTzVariable) {
    TimePageServer page(TimePageServer::Headers{{"Date", kDate}});
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";
    setenv("TZ", "CST-8", 1);
    tzset();
    bool ok = ReadFrom(page.Url());
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ASSERT_TRUE(ok);
    EXPECT_EQ(TimeHelper::netTimeStamp, kUtc8Stamp);
}

TEST_F(NetClockTest, TheDateHeaderIsFoundWhateverItsCase) {
    struct Case {
        const char* what;
        TimePageServer::Headers headers;
        bool ok;
        double stamp;  // after the read; 1000 is the value before it
    };
    const Case cases[] = {
        {"lower-case name", {{"date", kDate}}, true, kUtcStamp},
        {"upper-case name", {{"DATE", kDate}}, true, kUtcStamp},
        {"two Date headers: the first",
         {{"Date", kDate}, {"Date", "Tue, 22 Dec 2026 16:00:00 GMT"}},
         true,
         kUtcStamp},
        {"no Date header", {{"Server", "x"}}, false, 1000},
        {"garbage date", {{"Date", "yesterday-ish"}}, false, 1000},
        {"empty date", {{"Date", ""}}, false, 1000},
    };
    UseClock(0);
    for (const auto& c : cases) {
        TimePageServer page(c.headers);
        TimeHelper::netTimeStamp = 1000;
        EXPECT_EQ(ReadFrom(page.Url()), c.ok) << c.what;
        EXPECT_EQ(TimeHelper::netTimeStamp, c.stamp) << c.what;
    }
}

TEST_F(NetClockTest, FailedReadsKeepTheClockAndAskForTheErrorWindow) {
    SilentPort silent;
    const std::string urls[] = {silent.Url(), RefusedUrl()};
    UseClock(0);
    TimeHelper::netTimeStamp = 1000;
    for (const auto& url : urls) {
        engine::LogCapture log;
        EXPECT_FALSE(ReadFrom(url)) << url;
        EXPECT_TRUE(log.Contains("获取网络时间错误")) << url;
    }
    EXPECT_FALSE(TimeHelper::IsTimeOK);
    EXPECT_EQ(TimeHelper::netTimeStamp, 1000);
    EXPECT_EQ(TimeHelper::startTime, 0);
    EXPECT_EQ(errorViews, 2);
    EXPECT_EQ(reads, (std::vector<bool>{false, false}));
}

TEST_F(NetClockTest, NoNetworkMeansNoRequest) {
    int requests = 0;
    httplib::Server server;
    server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.set_header("Date", kDate);
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Reachability::SetOverride(false);
    EXPECT_FALSE(ReadFrom("http://127.0.0.1:" + std::to_string(port) + "/"));
    engine::Reachability::SetOverride(true);
    EXPECT_TRUE(ReadFrom("http://127.0.0.1:" + std::to_string(port) + "/"));
    server.stop();
    thread.join();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(errorViews, 1);
    EXPECT_EQ(reads, (std::vector<bool>{false, true}));
}

TEST_F(NetClockTest, TheRequestUsesTheTimePageAndTheTimeOut) {
    std::string url;
    int timeout = 0;
    TimeHelper::SetTransport(
        [&](const std::string& u, int t) {
            url = u;
            timeout = t;
            return TimeReply{true, "", {{"Date", kDate}}};
        },
        [] { return true; });
    TimeHelper::Configure(nlohmann::json{{"timePageUrl", "https://time.example/"}});
    EXPECT_TRUE(TimeHelper::GetBeiJingTime(true));
    EXPECT_EQ(url, "https://time.example/");
    EXPECT_EQ(timeout, 3000);
}

}  // namespace
