#pragma once
// Appends every log line at or above the log level to a file (housemates.log in the data folder,
// truncated at each start), marked with its level as on stderr: "[E] line".

#include <filesystem>
#include <fstream>

class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    std::ofstream out_;
    int id_ = 0;
};
