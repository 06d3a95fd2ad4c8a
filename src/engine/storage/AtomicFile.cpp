/*
 * Replaces and reads whole files through POSIX calls, reporting trouble as one line of text
 * instead of throwing. Write runs create, write, sync, close, rename and folder sync in that
 * order, and a failure before the rename takes effect leaves the old target untouched. Read checks
 * the size both before and while reading.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine::atomic_file {

namespace {

// Call this straight after the failing call: a close or unlink in between could change errno.
std::string Errno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Writes all of `text` to `fd`, retrying short writes.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A signal that arrives before anything was written is no failure, so the same bytes are
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string Write(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Errno("cannot create", tmp);
    // The data must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        std::string error = Errno("cannot write", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return error;
    }
    // Closing can still report a write error, so the target is not replaced until it succeeds.
    if (::close(fd) != 0) {
        std::string error = Errno("cannot write", tmp);
        ::unlink(tmp.c_str());
        return error;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string error = Errno("cannot replace", path);
        ::unlink(tmp.c_str());
        return error;
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    // The rename is itself a change to the folder. For "a/b.json" that folder is "a"; a bare
    // "b.json" has an empty parent, so "." is opened.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here on an error means the new text is already in place, but its rename may not survive
    // a power cut.
    if (dir < 0) return Errno("cannot sync folder", folder);
    bool synced = ::fsync(dir) == 0;
    std::string error = synced ? "" : Errno("cannot sync folder", folder);
    ::close(dir);
    return error;
}

std::optional<std::string> Read(const std::string& path, std::string& error, size_t maxBytes) {
    error.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) error = Errno("cannot open", path);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) > maxBytes) {
        error = "cannot read " + path + ": not a regular file of at most " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Errno("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        // Checked again while reading, because the file can grow after fstat.
        if (text.size() > maxBytes) {
            error = "cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

}  // namespace engine::atomic_file
