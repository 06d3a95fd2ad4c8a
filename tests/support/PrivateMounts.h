#pragma once
// File systems that fail for tests: a tiny tmpfs (a full disk) or a read-only bind mount. The test
// process first moves into a mount namespace of its own (as root, else through a user namespace), so
// nothing it mounts is seen outside and every mount goes when the process ends (CTest runs each test
// case in its own process). Call while the process has a single thread. Each returns false when the
// system allows none of it; tests then fall back or skip.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace hmtest {

inline bool WriteProcFile(const char* file, const std::string& text) {
    int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

inline bool EnterPrivateMounts() {
    static int state = 0;  // 1 entered, -1 not possible
    if (state != 0) return state > 0;
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    bool ok = ::unshare(CLONE_NEWNS) == 0;
    if (!ok && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
        ok = WriteProcFile("/proc/self/setgroups", "deny") &&
             WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
             WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    ok = ok && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    state = ok ? 1 : -1;
    return ok;
}

// A tmpfs of `bytes` over `dir` (which must exist).
inline bool MountTmpfs(const std::filesystem::path& dir, size_t bytes) {
    std::string options = "size=" + std::to_string(bytes);
    return EnterPrivateMounts() && ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// A file or folder read-only from now on: a read-only bind mount over itself, else (not root) no
// write bits (a folder's files too).
inline bool MakeReadOnly(const std::filesystem::path& path) {
    if (EnterPrivateMounts() && ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
        ::mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
        return true;
    }
    if (::geteuid() == 0) return false;  // root writes whatever the mode bits say
    if (std::filesystem::is_directory(path)) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(path)) {
            ::chmod(e.path().c_str(), e.is_directory() ? 0555 : 0444);
        }
        return ::chmod(path.c_str(), 0555) == 0;
    }
    return ::chmod(path.c_str(), 0444) == 0;
}

// Takes a mount made here away again (a no-op for the mode-bit fallback).
inline void Unmount(const std::filesystem::path& path) {
    ::umount2(path.c_str(), MNT_DETACH);
}

}  // namespace hmtest
