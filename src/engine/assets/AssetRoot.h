#pragma once
// Where the asset folder is, so a built binary can be moved, installed and packaged: a folder given
// on the command line, else one named by an environment variable, else the installed folder next
// to the binary (<bin>/../share/<name>), else the source tree of a build tree. A folder counts only
// when it holds the marker file (the settings defaults). A folder given explicitly that does not
// hold it is an error, never a silent fallback.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct AssetRootQuery {
    std::string given;                     // from the command line; "" for none
    std::string environmentVariable;       // its name, e.g. "HOUSEMATES_ASSETS_DIR"
    std::string installName;               // <bin>/../share/<installName>
    std::filesystem::path executable;      // the running binary ("" for /proc/self/exe)
    std::filesystem::path sourceTree;      // the build tree's source assets; "" for none
    std::string marker = "settings.json";  // a file every asset folder holds
};

class AssetRoot {
public:
    // The folder, or nothing with `error` naming where it looked and how to point at one.
    static std::optional<std::filesystem::path> Find(const AssetRootQuery& query, std::string& error);
    static std::filesystem::path RunningExecutable();  // "" when it cannot be read
};

}  // namespace engine
