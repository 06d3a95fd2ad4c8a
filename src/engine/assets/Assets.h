#pragma once
// Assets by address. "Assets/AddressableAsset/X" maps to <asset root>/X. Loads complete on a later
// frame, on the main thread (drained in the EarlyUpdate phase); results are cached and never released.
// A missing address logs one line and never calls back (callers rely on that). Names that come from
// content are confined to the asset folder: no "..", no absolute path.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Assets {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file an address names, or nothing when the address is refused (outside the asset folder).
    static std::optional<std::filesystem::path> Resolve(const std::string& address);

    using TextCallback = std::function<void(std::shared_ptr<const std::string>)>;
    static void LoadText(const std::string& address, TextCallback done);

    // Runs the completions that are due this frame. Called by the frame loop (and the test driver).
    static void Pump();
    static void Reset();  // drops cache and pending loads (tests, restarts)
};

}  // namespace engine
