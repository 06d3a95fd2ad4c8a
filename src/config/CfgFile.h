#pragma once
// Reads a table file (or its authoring source) whole, byte for byte, for the loader and the table
// tools.

#include <filesystem>
#include <optional>
#include <string>

namespace CfgFile {
// The file's bytes; nullopt when it cannot be opened.
std::optional<std::string> Read(const std::filesystem::path& path);
}  // namespace CfgFile
