/*
 * Opens web pages through an external program and keeps the opener, the clipboard text and the
 * device id in one state. OpenUrl checks the address, then SpawnDetached runs the opener with it
 * as a single argument. The clipboard text is kept in the process as well as given to SDL, so
 * GetClipboard can fall back on it when video is down or SDL has no text.
 */
#include "engine/host/Host.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct HostState {
    std::string opener = "xdg-open";
    std::string clipboard;
    std::string deviceId;
};

HostState& State() {
    static HostState s;
    return s;
}

// `prefix` must be lower case, because only the characters of `s` are lowered.
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Starts `argv` detached: a short-lived child forks the program and exits, so the program is reparented
// and never left as a zombie of ours. The child learns whether exec worked through a close-on-exec pipe
// (closed without data on success). Only async-signal-safe calls after the fork.
bool SpawnDetached(const std::vector<std::string>& args) {
    // Built before the fork, as allocating memory is not async-signal-safe; the pointers borrow
    // from `args`, which outlives their use.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        setsid();
        pid_t grandchild = fork();
        if (grandchild == 0) {
            close(fds[0]);
            execvp(argv[0], argv.data());
            char failed = 1;
            (void)!write(fds[1], &failed, 1);
            // _exit skips the exit handlers and stdio buffers that the fork copied from the
            // parent.
            _exit(127);
        }
        // While the child held its own write end, read could not see end of file and would block
        // after a successful exec.
        close(fds[1]);
        char failed = 0;
        // n is 0 at end of file, when exec succeeded, and 1 when the failure byte came or the
        // second fork failed.
        ssize_t n = grandchild < 0 ? 1 : read(fds[0], &failed, 1);
        _exit(n == 0 ? 0 : 1);
    }
    close(fds[0]);
    close(fds[1]);
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool Host::IsOpenableUrl(const std::string& url) {
    bool scheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // Refuses spaces and control characters; without the cast, bytes above 0x7f could be
        // negative and count as such.
        return u <= 0x20 || u == 0x7f;
    });
    return scheme && clean && url.find("://") + 3 < url.size();
}

bool Host::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("host: address refused for the browser (only http and https pages open)");
        return false;
    }
    if (!SpawnDetached({State().opener, url})) {
        Log::Error("host: cannot start " + State().opener);
        return false;
    }
    return true;
}

void Host::SetOpener(const std::string& program) {
    State().opener = program;
}

bool Host::SetClipboard(const std::string& text) {
    State().clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("host: clipboard: ") + SDL_GetError());
    }
    // True even after an SDL failure, since the in-process copy was stored.
    return true;
}

std::string Host::GetClipboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    }
    return State().clipboard;
}

void Host::OpenAppSettings() {
    Log::Info("host: open the app settings (no settings page on this desktop)");
}

const std::string& Host::DeviceId() {
    return State().deviceId;
}

void Host::SetDeviceId(std::string id) {
    State().deviceId = std::move(id);
}

void Host::Reset() {
    State() = HostState{};
}

}  // namespace engine
