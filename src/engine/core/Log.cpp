#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool echo = true;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;  // capture sinks see every level
};

LogState& State() {
    static LogState s;
    return s;
}

}  // namespace

const char* Log::LevelTag(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    for (auto& [id, sink] : s.sinks) sink(level, line);
    if (level < s.level || !s.echo) return;
    std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(line.size()), line.data());
}

void Log::SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Log::Level() {
    return State().level;
}
void Log::SetEcho(bool on) {
    State().echo = on;
}

int Log::AddSink(Sink sink) {
    int id = State().nextId++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    static const std::pair<std::string_view, LogLevel> names[] = {{"debug", LogLevel::Debug},
                                                                  {"info", LogLevel::Info},
                                                                  {"warning", LogLevel::Warning},
                                                                  {"error", LogLevel::Error}};
    for (auto& [n, l] : names) {
        if (n == name) {
            out = l;
            return true;
        }
    }
    return false;
}

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view part) const {
    return Count(part) > 0;
}

size_t LogCapture::Count(std::string_view part) const {
    size_t n = 0;
    for (auto& l : lines_) n += l.find(part) != std::string::npos;
    return n;
}

}  // namespace engine
