/*
 * Runs HTTP transfers on libcurl, with one Transfer object per request. Blocking and queued
 * requests share Setup, which checks the address and configures the easy handle, and Finish, which
 * turns curl's result code into the response. A blocking request is driven to its end on the spot;
 * a queued one joins the multi handle and pending list held in AsyncState. Perform advances the
 * queued transfers and marks the ended ones, then Poll takes those off the list and calls back.
 * The shared state has no lock, so these calls belong on one thread.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The size check comes first so that std::equal cannot read past the end of b. The casts matter
// because tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a view into the same buffer. OnHeader relies on it to drop the line ending too: "
// text/html\r\n" becomes "text/html".
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The address without its query, for log lines: queries may carry account data.
std::string ForLog(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

void GlobalInit() {
    // A local static runs its initialiser once, on the first call. Setup calls this before it
    // touches any other part of curl.
    static bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

bool IsLoopbackHost(std::string host) {
    // curl reports an IPv6 host in brackets, which inet_pton does not accept, so "[::1]" is tested
    // as "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (EqualsNoCase(host, "localhost")) return true;
    unsigned char addr[16];
    // The bytes are in network order, so a first byte of 127 covers the whole IPv4 loopback block.
    if (inet_pton(AF_INET, host.c_str(), addr) == 1) return addr[0] == 127;
    if (inet_pton(AF_INET6, host.c_str(), addr) == 1) {
        static const unsigned char kLoop[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        return std::equal(addr, addr + 16, kLoop);
    }
    // Other names are not looked up, so a name that merely resolves to a loopback address does not
    // count.
    return false;
}

// One transfer: the easy handle and everything it points at, kept alive until it finishes.
struct Transfer {
    // curl keeps a pointer to the body instead of copying it, so the request must stay unchanged
    // until the transfer ends.
    HttpRequest request;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // Set by OnBody, so that Finish can tell its own abort from any other write error.
    bool capped = false;
    // For a queued transfer, true also means that its handle is not attached to the multi handle;
    // Reset depends on this.
    bool finished = false;
    const char* method = "GET";
    // The frame in which the request was queued; Poll calls back only in a later one.
    int64_t frame = 0;
    Http::Callback done;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle refers to the header list, so it goes first. A handle attached to the multi
        // handle must be detached before this runs, as Perform and Reset do.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

// curl calls this once per chunk, after decoding any compression, so the cap applies to the
// decoded size. With a cap of 10 and 8 bytes held, a chunk of 2 fits exactly and a chunk of 3
// aborts.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->response.body.size() + n > t->request.maxResponseBytes) {
        t->capped = true;
        return 0;  // aborts the transfer with a write error
    }
    t->response.body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // curl passes one whole header line without a terminating zero, so its length must come from
    // n.
    std::string_view line(data, n);
    if (line.substr(0, 5) == "HTTP/") {
        t->response.headers.clear();  // a new answer (after 100 Continue): keep only the final one's
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits the line, so a value may contain more of them. The blank
        // line that ends the headers has no colon and is skipped.
        t->response.headers.push_back(
            {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return n;
}

// Prepares the easy handle; on a refused address fills the response's error and returns false.
bool Setup(Transfer& t, bool post) {
    GlobalInit();
    // A refusal returns before a handle exists, so callers must not pass such a transfer to
    // Finish, which reads from the handle.
    if (auto why = Http::Refusal(t.request.url)) {
        t.response.error = *why;
        return false;
    }
    t.easy = curl_easy_init();
    if (!t.easy) {
        t.response.error = "cannot start a transfer";
        return false;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Refusal has checked this address only, and a followed redirect could lead to one it would
    // turn down. A 3xx answer therefore comes back as it is, with ok true and Success() false.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl require that the certificate names the host.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its time-outs, since those would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);  // nothing stays open between the few requests
    // curl reads 0 as its default limit rather than an immediate time-out, so zero and negative
    // values become 1 ms.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, t.request.timeoutMs)));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(1, t.request.timeoutMs)));
    // Stops early when the server announces too large a size. OnBody still has to count, for
    // answers with no announced size or ones that grow when decoded.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    // The handle stores this address, so the Transfer must not move. RunBlocking keeps it on the
    // stack, and the pending list holds it through a unique_ptr, so growth of the vector does not
    // matter.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    // Lets Perform get from a finished handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode
    for (const auto& h : t.request.headers) {
        t.headerList = curl_slist_append(t.headerList, (h.name + ": " + h.value).c_str());
    }
    // A name with nothing after the colon tells curl to leave out a header it would add itself.
    t.headerList = curl_slist_append(t.headerList, "Expect:");  // no 100-continue round trip
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    if (post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
        // The explicit size lets the body contain zero bytes; otherwise curl would measure it as a
        // C string.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
    }
    return true;
}

void Finish(Transfer& t, CURLcode code) {
    t.finished = true;
    HttpResponse& r = t.response;
    if (code == CURLE_OK) {
        // Any complete answer counts, so a 404 also has ok true and no error text.
        r.ok = true;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        return;
    }
    // Part of the body may have arrived before the failure; callers never see a partial one.
    r.body.clear();
    r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    // The cap shows up in two ways: OnBody's abort arrives as a plain write error with capped set,
    // while an announced size over the limit has its own code.
    if (t.capped || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "answer larger than " + std::to_string(t.request.maxResponseBytes) + " bytes";
    } else {
        // The buffer holds curl's more specific message, but it can be empty, and then the general
        // text for the code is used.
        r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    }
}

void LogFailure(const Transfer& t) {
    if (!t.response.ok)
        Log::Warning(std::string("http: ") + t.method + " " + ForLog(t.request.url) + ": " +
                     t.response.error);
}

HttpResponse RunBlocking(const HttpRequest& request, bool post) {
    Transfer t;
    t.request = request;
    t.method = post ? "POST" : "GET";
    // When Setup fails it has already filled in the error, so Finish is skipped.
    if (Setup(t, post)) Finish(t, curl_easy_perform(t.easy));
    LogFailure(t);
    // A member of a local is not moved implicitly, so without std::move the body and headers would
    // be copied.
    return std::move(t.response);
}

struct AsyncState {
    // Created by the first queued transfer and kept until Reset.
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> pending;
    // 0 means that no hook is registered.
    int hookId = 0;
    bool allowPlainHttp = false;
    int generation = 0;  // bumped by Reset, so callbacks already taken out stop running
};

AsyncState& State() {
    static AsyncState s;
    return s;
}

// The poll hook lives while transfers are pending. It is added afresh when the first one starts, so a
// FrameHooks::Clear between runs cannot leave transfers without a poller.
void StartHook() {
    AsyncState& s = State();
    // A callback that starts a transfer can find the list empty while the hook is still
    // registered. Removing the old one first prevents two polls per frame.
    if (s.hookId != 0) FrameHooks::Remove(s.hookId);
    s.hookId = FrameHooks::Add(FramePhase::EarlyUpdate, [] { Http::Poll(); });
}

}  // namespace

// The result points into this response's headers and is valid only while they stay unchanged.
const std::string* HttpResponse::Header(std::string_view name) const {
    for (const auto& h : headers) {
        if (EqualsNoCase(h.name, name)) return &h.value;
    }
    return nullptr;
}

HttpResponse Http::Get(const HttpRequest& request) {
    return RunBlocking(request, false);
}
HttpResponse Http::Post(const HttpRequest& request) {
    return RunBlocking(request, true);
}

// The checks run in order and the first that fails supplies the reason. The plain http setting is
// read here, at the time of the call.
std::optional<std::string> Http::Refusal(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return "cannot parse address";
    std::optional<std::string> why;
    char* scheme = nullptr;
    char* host = nullptr;
    // With no flags set, curl guesses no scheme, so an address without one is turned down.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        why = "not an address: " + ForLog(url);
    } else if (!EqualsNoCase(scheme, "http") && !EqualsNoCase(scheme, "https")) {
        why = std::string("scheme refused: ") + scheme;
    } else if (curl_url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        why = "no host in " + ForLog(url);
    } else if (EqualsNoCase(scheme, "http") && !State().allowPlainHttp && !IsLoopbackHost(host)) {
        why = std::string("plain http refused for ") + host + " (not allowed by the settings)";
    }
    // All outcomes meet here so that curl's strings are freed once; curl_free accepts null, and
    // the reason holds its own copies.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    return why;
}

void Http::GetAsync(HttpRequest request, Callback done) {
    StartAsync(std::move(request), false, std::move(done));
}

void Http::PostAsync(HttpRequest request, Callback done) {
    StartAsync(std::move(request), true, std::move(done));
}

void Http::StartAsync(HttpRequest request, bool post, Callback done) {
    AsyncState& s = State();
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    t->frame = Time::frameCount();
    t->method = post ? "POST" : "GET";
    if (Setup(*t, post)) {
        if (!s.multi) s.multi = curl_multi_init();
        if (!s.multi || curl_multi_add_handle(s.multi, t->easy) != CURLM_OK) {
            t->response.error = "cannot queue the transfer";
            t->finished = true;
        }
    } else {
        t->finished = true;  // refused: reported on a later frame like any other answer
    }
    // A transfer that failed to start is logged at once, although its callback comes later.
    if (t->finished) LogFailure(*t);
    // Tested before the push, because the step from empty to one entry is when polling has to
    // begin.
    if (s.pending.empty()) StartHook();
    s.pending.push_back(std::move(t));
}

void Http::AwaitTransfers() {
    AwaitTransfersFor(std::numeric_limits<double>::infinity());
}

bool Http::AwaitTransfersFor(double seconds) {
    AsyncState& s = State();
    auto running = [&] {
        return std::any_of(s.pending.begin(), s.pending.end(), [](auto& t) { return !t->finished; });
    };
    // Infinity cannot be converted to clock ticks, so the wait is limited to one day.
    auto until = std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(std::min(seconds, 86400.0)));
    while (s.multi && running()) {
        Perform();
        if (!running()) break;
        // Checked after Perform, so even a wait of zero seconds moves the transfers on once.
        if (std::chrono::steady_clock::now() >= until) return false;
        // Sleeps until a socket is active, for at most 50 ms, so the deadline can be overrun by
        // about that much.
        curl_multi_poll(s.multi, nullptr, 0, 50, nullptr);
    }
    return true;
}

// Moves the transfers on and marks the ones that have ended; calls nobody back.
void Http::Perform() {
    AsyncState& s = State();
    if (!s.multi) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // Copied before the handle is removed, since removal can invalidate the message.
        CURLcode code = msg->data.result;
        // Detaching here allows the Transfer to be destroyed later without touching the multi
        // handle.
        curl_multi_remove_handle(s.multi, msg->easy_handle);
        Finish(*t, code);
        LogFailure(*t);
    }
}

void Http::Poll() {
    AsyncState& s = State();
    Perform();
    std::vector<std::unique_ptr<Transfer>> due;
    // Due transfers leave the list before any callback runs, because a callback may add to that
    // list and invalidate the iteration.
    std::erase_if(s.pending, [&](std::unique_ptr<Transfer>& t) {
        // A request queued in frame 7 is held back for all of frame 7, even if it has finished,
        // and can be delivered from frame 8.
        if (!t->finished || t->frame >= Time::frameCount()) return false;
        due.push_back(std::move(t));
        return true;
    });
    int generation = s.generation;
    for (auto& t : due) {
        // A callback that calls Reset changes the generation, and the remaining answers are
        // dropped. The running one stays alive because due owns it.
        if (s.generation != generation) break;
        if (t->done) t->done(t->response);  // may start new transfers
    }
    // Checked after the callbacks, so a transfer started by one of them keeps the hook.
    if (s.pending.empty() && s.hookId != 0 && s.generation == generation) {
        FrameHooks::Remove(s.hookId);
        s.hookId = 0;
    }
}

size_t Http::PendingCount() {
    return State().pending.size();
}

void Http::SetAllowPlainHttp(bool allow) {
    State().allowPlainHttp = allow;
}
bool Http::AllowPlainHttp() {
    return State().allowPlainHttp;
}

void Http::Reset() {
    AsyncState& s = State();
    for (auto& t : s.pending) {
        // Running handles must leave the multi handle before the list destroys them; finished ones
        // were never added or are already out.
        if (s.multi && t->easy && !t->finished) curl_multi_remove_handle(s.multi, t->easy);
    }
    s.pending.clear();
    if (s.multi) curl_multi_cleanup(s.multi);
    s.multi = nullptr;
    if (s.hookId != 0) FrameHooks::Remove(s.hookId);
    s.hookId = 0;
    s.allowPlainHttp = false;
    ++s.generation;
}

}  // namespace engine
