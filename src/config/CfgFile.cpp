/*
 * Copies a file's bytes through a string stream, in binary mode so that line endings stay
 * unchanged.
 */
#include "config/CfgFile.h"

#include <fstream>
#include <sstream>

namespace CfgFile {

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

}  // namespace CfgFile
