#pragma once
// HTTP client on libcurl. Blocking GET and POST for tools and tests, and an asynchronous GET and
// POST whose callback runs on the main thread in a later frame: the transfers share one curl multi
// handle that the EarlyUpdate frame hook polls once per frame (no worker threads), so the frame never
// waits on the network.
//
// Safety: only http and https; TLS peers and host names are verified; redirects are not followed;
// answers over the request's size cap fail; plain http goes only to loopback addresses unless the app
// allows it from its settings (SetAllowPlainHttp).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string url{};
    std::vector<HttpHeader> headers{};
    std::string body{};  // POST only
    int timeoutMs = 10000;
    size_t maxResponseBytes = 8 * 1024 * 1024;
};

struct HttpResponse {
    bool ok = false;  // an answer arrived, whatever its status; false on refusal, error, time-out or cap
    bool timedOut = false;
    long status = 0;
    std::string body;                 // empty when !ok
    std::vector<HttpHeader> headers;  // the final answer's headers in the order they came
    std::string error;                // why !ok

    // The first header of that name, matched case-insensitively; null when absent.
    const std::string* Header(std::string_view name) const;
    bool Success() const { return ok && status >= 200 && status < 300; }
};

class Http {
public:
    static HttpResponse Get(const HttpRequest& request);
    static HttpResponse Post(const HttpRequest& request);

    // Starts a GET or a POST; `done` runs on the main thread from the frame loop in a later frame,
    // exactly once (also for a refused address, a time-out or a failure), unless Reset drops it first.
    using Callback = std::function<void(const HttpResponse&)>;
    static void GetAsync(HttpRequest request, Callback done);
    static void PostAsync(HttpRequest request, Callback done);
    static void Poll();  // advances the asynchronous transfers and runs due callbacks (the frame hook)
    // Blocks until every transfer under way has ended (each within its own time-out); their
    // callbacks still run from the next Poll. For the test driver, whose frames are simulated.
    static void AwaitTransfers();
    // The same for at most `seconds` of wall time; true when none is left under way (a request
    // whose peer holds its answer stays in flight).
    static bool AwaitTransfersFor(double seconds);
    static size_t PendingCount();

    // Plain http to a non-loopback address is refused unless this is on (a setting; off by default).
    static void SetAllowPlainHttp(bool allow);
    static bool AllowPlainHttp();
    // Why `url` would be refused before any traffic, or nothing when it may be fetched.
    static std::optional<std::string> Refusal(const std::string& url);

    static void Reset();  // drops pending transfers without calling back; plain http off again

private:
    static void StartAsync(HttpRequest request, bool post, Callback done);
    static void Perform();
};

}  // namespace engine
