#pragma once
// The settings of a run: the shipped defaults (assets/settings.json), overlaid by the user copy in
// the XDG config folder ($XDG_CONFIG_HOME/housemates/settings.json) or, when given, by the file of
// --settings instead. An overlay replaces the keys it names (objects merge key by key).
// Also the user folders: the data folder ($XDG_DATA_HOME/housemates unless --data-dir).
//
// A file is read only up to kMaxBytes and nested at most kMaxDepth deep; anything else about it
// that is wrong (unreadable, a folder, not JSON, not an object, out of memory) stops the start with
// one line naming it. Inside a good file every key is checked against the known settings: an
// unknown key, a null, a value of the wrong type or out of range is logged by name and dropped, so
// the shipped default stays.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr size_t kMaxBytes = 1024 * 1024;
    static constexpr int kMaxDepth = 16;

    // The merged settings, or nothing with `error` set to one line naming the bad file.
    static std::optional<nlohmann::json> Load(const std::filesystem::path& defaults,
                                              const std::filesystem::path& userCopy,
                                              const std::string& overrideFile, std::string& error);
    // One JSON object from a file, checked against the known settings, or nothing with `error` set.
    static std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, std::string& error);
    // Drops (and logs by name) every unknown, null, mistyped or out-of-range key of `settings`.
    static void Check(nlohmann::json& settings, const std::string& file);

    static std::filesystem::path ConfigHome();  // $XDG_CONFIG_HOME, else ~/.config
    static std::filesystem::path DataHome();    // $XDG_DATA_HOME, else ~/.local/share
    static std::filesystem::path UserCopy() { return ConfigHome() / "housemates" / kFileName; }
    // The engine switches the settings carry, applied after the engine has started (its start resets
    // them): "allowPlainHttp" (plain http to addresses other than this machine; off unless true).
    static void ApplyToEngine(const nlohmann::json& settings);
    // The data folder to use (created when missing), or nothing with `error` set.
    static std::optional<std::filesystem::path> PrepareDataDir(const std::string& given, std::string& error);
};
