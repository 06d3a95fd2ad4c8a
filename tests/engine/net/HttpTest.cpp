/*
 * Exercises the HTTP client over real loopback sockets: blocking calls, asynchronous calls,
 * address rules, size and time limits and certificate checks, plus the reachability override. Each
 * HttpTest has its own LoopbackServer, whose threads answer while the test thread either blocks in
 * a call or pumps Frame until the callbacks have run. Callbacks are delivered from the EarlyUpdate
 * hooks, so an asynchronous answer goes nowhere unless frames are run. The client, hooks, clock
 * and reachability are static state shared between tests, which is why the fixture resets them
 * around each one.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/net/Reachability.h"
#include "engine/time/Time.h"
#include "support/TempDir.h"

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// A fixed value, so the header test can compare the received Date exactly.
constexpr const char* kDate = "Sun, 27 Dec 2026 10:00:00 GMT";

// A loopback server on an ephemeral port. /slow holds its answer until Release (done before stop,
// so the server's worker can finish).
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("Date", kDate);
            // Sends the request's own header back, which lets a test check from the response what
            // the client sent.
            res.set_header("X-Token-Seen", req.get_header_value("X-Token"));
            res.set_header("X-Dup", "one");
            // set_header adds an entry and does not replace the earlier one, so both values go
            // out.
            res.set_header("X-Dup", "two");
            res.set_header("A-First", "1");
            res.set_header("Z-Last", "26");
            res.set_content("hello", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("Date", kDate);
            res.set_header("X-Token-Seen", req.get_header_value("X-Token"));
            res.status = 201;
            res.set_content(req.body, "application/json");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", kDate);
            res.status = 404;
            res.set_content("no", "text/plain");
        });
        // The same amount of data as /big-chunked, but with the length known before the body
        // starts.
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", kDate);
            res.set_content(std::string(64 * 1024, 'b'), "text/plain");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", kDate);
            // httplib calls this again and again with the number of bytes sent so far. 16 parts of
            // 4096 bytes make 65536, and the next call ends the body. Returning true keeps the
            // transfer going.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 64 * 1024) {
                    sink.done();
                } else {
                    std::string part(4096, 'c');
                    sink.write(part.data(), part.size());
                }
                return true;
            });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // The predicate covers a Release that came before the request, in which case there is
            // no wait at all. The 20 s limit keeps a worker from waiting forever if nobody
            // releases it.
            cv_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
            res.set_header("Date", kDate);
            res.set_content("late", "text/plain");
        });
        // Bound here and not in the thread, so port_ is set before anyone can call Url.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The constructor returns only once the server is running, so a test can connect at once
        // and the destructor stops a server that has really started.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: a worker still held in /slow would keep the listening thread from
    // finishing, and join would wait for it. After the join no handler can touch the mutex or the
    // condition variable, which are destroyed before the server.
    ~LoopbackServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    void Release() {
        // The flag changes under the mutex, so a waiter cannot check it, miss the notification and
        // then go to sleep.
        std::lock_guard lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    // Guarded by mutex_. It never goes back to false, so after Release every later /slow request
    // is answered at once.
    bool released_ = false;
};

// A loopback port nobody listens on.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address asks for port 0, which makes the kernel pick a free one; getsockname then
    // reads back which. The socket never listens, so a connection to that port is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    // The port is stored in network byte order, while callers put it into a URL as a plain number.
    return ntohs(addr.sin_port);
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::FrameHooks::Clear();
    }
    // The client is reset while the server is still up, since server_ is destroyed only with the
    // fixture, after TearDown. Callbacks that refer to a test's locals are dropped here too.
    void TearDown() override {
        Http::Reset();
        engine::FrameHooks::Clear();
        engine::Reachability::Reset();
    }
    // One frame as the loop runs it, as far as the network is concerned.
    static void Frame() {
        // The clock moves on before the hooks run, so a callback sees the number of the frame that
        // delivers it.
        engine::Time::BeginFrame(1.0 / 60);
        engine::FrameHooks::Run(engine::FramePhase::EarlyUpdate);
    }
    LoopbackServer server_;
};

TEST_F(HttpTest, GetKeepsHeadersInOrderAndFindsThemInAnyCase) {
    HttpResponse r = Http::Get({.url = server_.Url("/headers"), .headers = {{"Accept", "text/plain"}}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.Success());
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello");
    ASSERT_NE(r.Header("date"), nullptr);
    EXPECT_EQ(*r.Header("date"), kDate);
    EXPECT_EQ(*r.Header("DATE"), kDate);
    EXPECT_EQ(r.Header("X-Absent"), nullptr);
    EXPECT_EQ(*r.Header("x-dup"), "one");  // the first of repeated headers
    std::vector<std::string> names;
    for (const auto& h : r.headers) names.push_back(h.name + "=" + h.value);
    // Gives the position of a "name=value" entry, or names.size() if there is none. The chain of
    // comparisons below ends with a check against names.size(), so it proves that all four entries
    // exist as well as their order.
    auto at = [&](const std::string& s) { return std::find(names.begin(), names.end(), s) - names.begin(); };
    // The server writes its headers sorted by name, repeated ones in the order they were set.
    EXPECT_LT(at("A-First=1"), at("X-Dup=one"));
    EXPECT_LT(at("X-Dup=one"), at("X-Dup=two"));
    EXPECT_LT(at("X-Dup=two"), at("Z-Last=26"));
    EXPECT_LT(at("Z-Last=26"), static_cast<long>(names.size()));
}

TEST_F(HttpTest, PostSendsBodyAndHeadersAndReportsStatus) {
    HttpResponse r = Http::Post({.url = server_.Url("/echo"),
                                 .headers = {{"X-Token", "abc"}, {"Content-Type", "application/json"}},
                                 .body = R"({"account":"a"})"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, R"({"account":"a"})");
    EXPECT_EQ(*r.Header("x-token-seen"), "abc");

    HttpResponse missing = Http::Get({.url = server_.Url("/missing")});
    // ok says that an answer arrived, whatever its status; Success also looks at the status, so a
    // 404 is ok without being a success.
    EXPECT_TRUE(missing.ok);  // an answer, though not a success
    EXPECT_FALSE(missing.Success());
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpTest, FailuresAreReportedNotThrown) {
    engine::LogCapture log;
    HttpResponse refused = Http::Get({.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"});
    EXPECT_FALSE(refused.ok);
    // A refused connection and a timeout both leave ok false; timedOut is what tells them apart.
    EXPECT_FALSE(refused.timedOut);
    EXPECT_FALSE(refused.error.empty());

    auto start = std::chrono::steady_clock::now();
    HttpResponse slow = Http::Get({.url = server_.Url("/slow"), .timeoutMs = 300});
    auto took = std::chrono::steady_clock::now() - start;
    // Lets the server's worker go now that the client has given up, instead of leaving it in its
    // wait for the rest of the test.
    server_.Release();
    EXPECT_FALSE(slow.ok);
    EXPECT_TRUE(slow.timedOut);
    // The upper limit is far below the 20 s the server would hold the answer, so the client must
    // have stopped by itself. The lower one, a little under the 300 ms asked for, shows that it
    // did wait.
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_GE(took, std::chrono::milliseconds(250));
    // One log entry for each of the two failed requests.
    EXPECT_EQ(log.Count("http: GET"), 2u);
}

TEST_F(HttpTest, AnswersOverTheCapFail) {
    for (const char* path : {"/big", "/big-chunked"}) {  // with and without a length up front
        // The 64 KiB body is four times the cap. In the chunked case four parts of 4096 bytes just
        // fill 16384, and the fifth goes over. Nothing of the partial body may be handed out.
        HttpResponse r = Http::Get({.url = server_.Url(path), .maxResponseBytes = 16 * 1024});
        EXPECT_FALSE(r.ok) << path;
        EXPECT_TRUE(r.body.empty()) << path;
        EXPECT_NE(r.error.find("larger than"), std::string::npos) << path << ": " << r.error;
        // The cap equals the body size exactly, so the limit is inclusive.
        HttpResponse fits = Http::Get({.url = server_.Url(path), .maxResponseBytes = 64 * 1024});
        EXPECT_TRUE(fits.ok) << path << ": " << fits.error;
        EXPECT_EQ(fits.body.size(), 64u * 1024) << path;
    }
}

TEST_F(HttpTest, AddressPolicy) {
    struct Case {
        const char* url;
        bool refused;
    };
    const Case cases[] = {
        {"https://example.com/page", false},
        {"http://127.0.0.1:9/x", false},
        {"http://localhost:9/x", false},
        {"http://[::1]:9/x", false},
        {"http://10.1.2.3/x", true},               // plain http off the machine needs the setting
        {"http://127.0.0.1.example.com/x", true},  // only looks like loopback
        {"ftp://127.0.0.1/x", true},
        {"file:///etc/passwd", true},
        {"not an address", true},
    };
    // Refusal returns an optional that is empty when the address is allowed, so has_value means
    // refused.
    for (const Case& c : cases) EXPECT_EQ(Http::Refusal(c.url).has_value(), c.refused) << c.url;
    Http::SetAllowPlainHttp(true);
    // The setting opens plain http to other machines and nothing more; other schemes stay refused.
    EXPECT_FALSE(Http::Refusal("http://10.1.2.3/x").has_value());
    EXPECT_TRUE(Http::Refusal("file:///etc/passwd").has_value());
    // Reset also puts the plain http setting back to off, so it cannot leak into the next test.
    Http::Reset();
    EXPECT_FALSE(Http::AllowPlainHttp());

    // Get applies the same check itself and reports the refusal as a failed response.
    HttpResponse r = Http::Get({.url = "file:///etc/passwd"});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("scheme refused"), std::string::npos);
}

TEST_F(HttpTest, AsyncPostCallsBackOnTheMainThreadInALaterFrame) {
    const auto mainThread = std::this_thread::get_id();
    struct Got {
        int calls = 0;
        // No real frame is -1, so a callback that never ran also fails the check against
        // startFrame.
        int64_t frame = -1;
        std::thread::id thread;
        HttpResponse response;
    };
    Got ok, refused, blocked;
    // Builds a callback that writes into the given Got by reference, so each Got has to outlive
    // its request. The counts, frame and thread are checked only after the loop.
    auto record = [&](Got& g) {
        return [&g](const HttpResponse& r) {
            ++g.calls;
            g.frame = engine::Time::frameCount();
            g.thread = std::this_thread::get_id();
            g.response = r;
        };
    };
    const int64_t startFrame = engine::Time::frameCount();
    Http::PostAsync({.url = server_.Url("/echo"), .body = "ping"}, record(ok));
    Http::PostAsync({.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"}, record(refused));
    Http::PostAsync({.url = "http://10.1.2.3/"}, record(blocked));  // refused before any traffic
    EXPECT_EQ(ok.calls + refused.calls + blocked.calls, 0);         // never from inside PostAsync

    auto start = std::chrono::steady_clock::now();
    // Frames are pumped until nothing is pending. The 10 s limit turns a lost callback into a
    // failed expectation instead of a hang.
    while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 3; ++i) Frame();  // no second call
    for (Got* g : {&ok, &refused, &blocked}) {
        EXPECT_EQ(g->calls, 1);
        // Holds for the blocked address too: a refusal known at once is still delivered in a later
        // frame, like any other answer.
        EXPECT_GT(g->frame, startFrame);
        EXPECT_EQ(g->thread, mainThread);
    }
    EXPECT_TRUE(ok.response.ok) << ok.response.error;
    EXPECT_EQ(ok.response.status, 201);
    EXPECT_EQ(ok.response.body, "ping");
    EXPECT_FALSE(refused.response.ok);
    EXPECT_NE(blocked.response.error.find("plain http refused"), std::string::npos);
}

TEST_F(HttpTest, AsyncGetSendsItsHeadersAndAHangingPageNeverHoldsTheFrame) {
    // Empty until the matching callback has run, which makes them the loop's end condition as
    // well.
    std::optional<HttpResponse> page, hanging;
    Http::GetAsync({.url = server_.Url("/headers"), .headers = {{"X-Token", "t1"}}},
                   [&](const HttpResponse& r) { page = r; });
    Http::GetAsync({.url = server_.Url("/slow"), .timeoutMs = 300},
                   [&](const HttpResponse& r) { hanging = r; });
    int frames = 0;
    auto longest = std::chrono::steady_clock::duration::zero();
    auto start = std::chrono::steady_clock::now();
    while ((!page || !hanging) && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        auto before = std::chrono::steady_clock::now();
        Frame();
        // Only Frame is timed, not the sleep after it, so this is the longest time the network
        // held up a frame.
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Stops the test here if either answer is missing, since the lines below dereference both.
    ASSERT_TRUE(page && hanging);
    EXPECT_TRUE(page->Success()) << page->error;
    EXPECT_EQ(*page->Header("X-Token-Seen"), "t1");
    EXPECT_FALSE(hanging->ok);
    EXPECT_TRUE(hanging->timedOut);
    // With a sleep of 2 ms per round, the 300 ms timeout leaves room for about 150 frames, so 50
    // still passes on a slow machine.
    EXPECT_GT(frames, 50) << "frames ran on while the page hung";
    EXPECT_LT(longest, std::chrono::milliseconds(100));
}

TEST_F(HttpTest, AwaitTransfersWaitsForTheAnswersAndLeavesTheCallbacksToTheNextFrame) {
    int calls = 0;
    // Adds 1 only for a success, so the total of 2 below also proves that this request went well.
    Http::GetAsync({.url = server_.Url("/headers")}, [&](const HttpResponse& r) { calls += r.Success(); });
    Http::GetAsync({.url = server_.Url("/slow"), .timeoutMs = 200}, [&](const HttpResponse&) { ++calls; });
    // Blocks until both transfers are over, the slow one by its 200 ms timeout. The callbacks stay
    // queued, and a single Frame then delivers both.
    Http::AwaitTransfers();
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, ResetDropsPendingCallbacksAndCallbacksMayChain) {
    int dropped = 0;
    Http::PostAsync({.url = server_.Url("/echo"), .body = "x"}, [&](const HttpResponse&) { ++dropped; });
    Http::Reset();
    engine::FrameHooks::Clear();  // as a restart does; the next request must still be polled
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(dropped, 0);

    std::vector<std::string> bodies;
    Http::PostAsync({.url = server_.Url("/echo"), .body = "first"}, [&](const HttpResponse& r) {
        bodies.push_back(r.body);
        // Posts from inside a running callback, so the client has to accept a new request while it
        // is delivering answers.
        Http::PostAsync({.url = server_.Url("/echo"), .body = "second"},
                        [&](const HttpResponse& r2) { bodies.push_back(r2.body); });
    });
    auto start = std::chrono::steady_clock::now();
    // Waits for two bodies, as the second request does not exist until the first has been
    // answered.
    while (bodies.size() < 2 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second"}));
}

// An https server on loopback with a self-signed certificate: verification must refuse it.
TEST(HttpTls, UntrustedCertificateIsRefused) {
    hmtest::TempDir tmp("tls");
    std::string dir = tmp.str();
    // Makes a key without a passphrase (-nodes) and a certificate signed with that same key, so no
    // authority vouches for it. The output is discarded and only the exit status counts.
    std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + dir +
                      "/key.pem -out " + dir + "/cert.pem >/dev/null 2>&1";
    // A machine without a working openssl command skips the test instead of failing it.
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "openssl cannot make a test certificate";
    httplib::SSLServer server((dir + "/cert.pem").c_str(), (dir + "/key.pem").c_str());
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", kDate);
        res.set_content("secret", "text/plain");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    HttpResponse r = Http::Get({.url = "https://127.0.0.1:" + std::to_string(port) + "/", .timeoutMs = 5000});
    server.stop();
    // Joined before the end of the scope, because destroying a thread that is still joinable ends
    // the program.
    thread.join();
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(r.ok);
    // The handler's "secret" must not get through, not even next to an error.
    EXPECT_TRUE(r.body.empty());
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
}

TEST(Reachability, OverrideWinsAndResets) {
    engine::Reachability::SetOverride(false);
    EXPECT_FALSE(engine::Reachability::IsReachable());
    engine::Reachability::SetOverride(true);
    EXPECT_TRUE(engine::Reachability::IsReachable());
    // There is no fixture here to clean up, and the override is static, so the test has to lift it
    // itself.
    engine::Reachability::Reset();
    (void)engine::Reachability::IsReachable();  // the system's answer; must not fail either way
}

}  // namespace
