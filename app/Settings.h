#pragma once
// The settings of a run: the shipped defaults (assets/settings.json), overlaid by the user copy in
// the XDG config folder ($XDG_CONFIG_HOME/housemates/settings.json) or, when given, by the file of
// --settings instead. An overlay replaces the keys it names (objects merge key by key).
// Also the user folders: the data folder ($XDG_DATA_HOME/housemates unless --data-dir).

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // The merged settings, or nothing with `error` set to one line naming the bad file.
    static std::optional<nlohmann::json> Load(const std::filesystem::path& defaults,
                                              const std::filesystem::path& userCopy,
                                              const std::string& overrideFile, std::string& error);
    // One JSON object from a file, or nothing with `error` set.
    static std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, std::string& error);

    static std::filesystem::path ConfigHome();  // $XDG_CONFIG_HOME, else ~/.config
    static std::filesystem::path DataHome();    // $XDG_DATA_HOME, else ~/.local/share
    static std::filesystem::path UserCopy() { return ConfigHome() / "housemates" / kFileName; }
    // The engine switches the settings carry, applied after the engine has started (its start resets
    // them): "allowPlainHttp" (plain http to addresses other than this machine; off unless true).
    static void ApplyToEngine(const nlohmann::json& settings);
    // The data folder to use (created when missing), or nothing with `error` set.
    static std::optional<std::filesystem::path> PrepareDataDir(const std::string& given, std::string& error);
};
