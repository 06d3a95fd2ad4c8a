/*
 * Ties an flock on a file in the data folder to the life of an object. Acquire opens the file,
 * locks it, writes the pid and hands the descriptor to the object, whose destructor closes it and
 * so lets the lock go.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& dir, std::string& error) {
    const std::string file = (dir / kFileName).string();
    // There is no O_TRUNC because the lock is not held yet, and truncating would wipe the holder's
    // pid. O_CLOEXEC keeps an executed program from inheriting the lock.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "the data folder " + dir.string() + " cannot be written: " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        int e = errno;
        ::close(fd);
        error = e == EWOULDBLOCK ? "the data folder " + dir.string() + " is in use by another running game"
                                 : "cannot lock the data folder " + dir.string() + ": " + std::strerror(e);
        return nullptr;
    }
    // The pid, for whoever looks; the lock itself is what counts.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) != static_cast<ssize_t>(pid.size())) {
        error = "the data folder " + dir.string() + " cannot be written: " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}
