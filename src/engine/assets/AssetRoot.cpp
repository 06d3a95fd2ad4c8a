/*
 * Tests candidate folders for the marker file and returns the first that passes, with its path
 * normalised. A folder named by argument or variable settles the search either way; the
 * executable's and source tree's folders are tried only without one.
 */
#include "engine/assets/AssetRoot.h"

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// An empty folder is refused first, since joining it with the marker would look in the working
// directory. The error code turns a failed lookup into false instead of an exception.
bool Holds(const std::filesystem::path& dir, const std::string& marker) {
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_regular_file(dir / marker, ec);
}

std::filesystem::path Clean(const std::filesystem::path& p) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}

}  // namespace

std::filesystem::path AssetRoot::RunningExecutable() {
    // Where the link cannot be read the result is empty, and Find then skips the installed folder.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

std::optional<std::filesystem::path> AssetRoot::Find(const AssetRootQuery& q, std::string& error) {
    auto explicitly = [&](const std::string& dir, const std::string& from) -> std::optional<std::filesystem::path> {
        if (Holds(dir, q.marker)) return Clean(dir);
        error = "the asset folder " + dir + " (" + from + ") does not hold " + q.marker;
        return std::nullopt;
    };
    if (!q.given.empty()) return explicitly(q.given, "--assets-dir");
    if (!q.environmentVariable.empty()) {
        const char* env = std::getenv(q.environmentVariable.c_str());
        // A variable that is set but empty counts as unset.
        if (env && *env) return explicitly(env, q.environmentVariable);
    }
    std::vector<std::filesystem::path> tried;
    std::filesystem::path exe = q.executable.empty() ? RunningExecutable() : q.executable;
    // For /opt/app/bin/game and the install name game this gives /opt/app/bin/../share/game, which
    // Clean shortens when no links are involved.
    if (!exe.empty()) tried.push_back(exe.parent_path() / ".." / "share" / q.installName);
    if (!q.sourceTree.empty()) tried.push_back(q.sourceTree);
    for (const auto& dir : tried) {
        if (Holds(dir, q.marker)) return Clean(dir);
    }
    error = "no asset folder found (looked in";
    for (const auto& dir : tried) error += " " + dir.lexically_normal().string();
    error += "); give one with --assets-dir DIR";
    if (!q.environmentVariable.empty()) error += " or " + q.environmentVariable;
    return std::nullopt;
}

}  // namespace engine
