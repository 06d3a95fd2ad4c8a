#pragma once
// Engine log: levels, a debug switch and a capture for tests. Lines go to stderr and to any sinks.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Lines below this level are dropped. Debug off means Info and above.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static void SetDebug(bool on) { SetLevel(on ? LogLevel::Debug : LogLevel::Info); }
    // Echo to stderr (on by default; tests may silence it).
    static void SetEcho(bool on);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    static int AddSink(Sink sink);  // returns an id for RemoveSink
    static void RemoveSink(int id);
    static bool ParseLevel(std::string_view name, LogLevel& out);
    // The mark a line carries on stderr and in the log file: "D", "I", "W" or "E".
    static const char* LevelTag(LogLevel level);
};

// Collects every line written while it lives (all levels, whatever the level setting).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view part) const;
    size_t Count(std::string_view part) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace engine
