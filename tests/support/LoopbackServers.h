#pragma once
// Test servers on 127.0.0.1, ephemeral ports: a time page that answers with given headers, a port
// that accepts connections but never answers, and a port where nothing listens.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class TimePageServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit TimePageServer(Headers headers) : headers_(std::move(headers)) {
        server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
            for (const auto& [name, value] : headers_) res.set_header(name, value);
            res.set_content("<html></html>", "text/html");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TimePageServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    Headers headers_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// A listening socket that is never accepted from: connections complete, no answer ever comes.
class SilentPort {
public:
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

protected:
    int fd_ = -1;
    int port_ = 0;
};

// A port that was free a moment ago and has nobody listening: connections are refused.
inline std::string RefusedUrl() {
    int port = 0;
    {
        SilentPort probe;
        std::string url = probe.Url();
        port = std::stoi(url.substr(url.rfind(':') + 1));
    }
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}
