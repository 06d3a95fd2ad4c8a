#pragma once
// A stand-in for the activity service on 127.0.0.1 (an ephemeral port): each POST path answers
// with the canned text and HTTP status set for it (404 with an empty body when none is set), and
// every request is recorded (path, body, content type, connection header) in arrival order. A path
// can be held: its requests then wait for their answer until it is released.
//
//   FakeActivityService service;
//   service.Answer("register", R"({"status":0,"role_id":7})");
//   HttpManager::SetBaseUrl(service.Url());

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class FakeActivityService {
public:
    struct Hit {
        std::string path;  // without the leading '/', e.g. "register"
        std::string body;
        std::string contentType;  // empty when the request sent none
        std::string connection;
    };

    FakeActivityService() {
        server_.Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            std::string path = req.matches[1];
            hits_.push_back({path, req.body, req.get_header_value("Content-Type"), req.get_header_value("Connection")});
            released_.wait(lock, [&] { return !held_.count(path); });
            auto it = answers_.find(path);
            if (it == answers_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.second;
            res.set_content(it->second.first, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeActivityService() {
        ReleaseAll();
        server_.stop();
        thread_.join();
    }
    FakeActivityService(const FakeActivityService&) = delete;
    FakeActivityService& operator=(const FakeActivityService&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // The answer to every later POST of `path` (without the leading '/').
    void Answer(const std::string& path, std::string body, int httpStatus = 200) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[path] = {std::move(body), httpStatus};
    }
    // Requests of `path` that come from now on wait (recorded at once) until Release(path).
    void Hold(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.insert(path);
    }
    void Release(const std::string& path) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_.erase(path);
        }
        released_.notify_all();
    }
    void ReleaseAll() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_.clear();
        }
        released_.notify_all();
    }
    std::vector<Hit> Hits() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return hits_;
    }
    // The bodies that `path` got, in order.
    std::vector<std::string> Bodies(const std::string& path) const {
        std::vector<std::string> out;
        for (const Hit& h : Hits())
            if (h.path == path) out.push_back(h.body);
        return out;
    }
    size_t Count(const std::string& path) const { return Bodies(path).size(); }
    size_t Count() const { return Hits().size(); }
    void ClearHits() {
        std::lock_guard<std::mutex> lock(mutex_);
        hits_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::pair<std::string, int>> answers_;
    std::set<std::string> held_;
    std::condition_variable released_;
    std::vector<Hit> hits_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};
