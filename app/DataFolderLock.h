#pragma once
// One running game per data folder: an advisory lock (flock) on "housemates.lock" in the folder,
// held while the lock object lives and let go by the system when the process ends however it ends.
// Making the lock file is also the check that the folder can be written.

#include <filesystem>
#include <memory>
#include <string>

class DataFolderLock {
public:
    static constexpr const char* kFileName = "housemates.lock";

    // The lock, or null with `error` set to one line naming the folder (in use, or not writable).
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& dir, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};
