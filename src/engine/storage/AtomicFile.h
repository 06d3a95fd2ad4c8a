#pragma once
// Whole-file writes that a crash or power cut cannot leave half done: the text goes to a temporary
// file beside the target, which is synced, renamed over the target, and the folder is synced too.
// Afterwards the file holds either the old text or the new one.

#include <optional>
#include <string>

namespace engine::atomic_file {

// Writes `text` to `path`. Returns "" on success, else one line saying what failed.
std::string Write(const std::string& path, const std::string& text);

// The whole file, or nothing when it cannot be read (`error` says why; a missing file leaves it
// empty). Files larger than `maxBytes` are refused.
std::optional<std::string> Read(const std::string& path, std::string& error, size_t maxBytes = 64u << 20);

}  // namespace engine::atomic_file
