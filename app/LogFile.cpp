/*
 * Copies the engine's log lines to a file through a sink that lives as long as the object.
 */
#include "LogFile.h"

#include "engine/core/Log.h"

LogFile::LogFile(const std::filesystem::path& file) : out_(file, std::ios::trunc) {
    if (!out_) return;
    id_ = engine::Log::AddSink([this](engine::LogLevel l, std::string_view line) {
        if (l >= engine::Log::Level())
            out_ << '[' << engine::Log::LevelTag(l) << "] " << line << '\n' << std::flush;
    });
}

LogFile::~LogFile() {
    // The sink captured this, so it must go before the stream does.
    if (id_) engine::Log::RemoveSink(id_);
}
