#include "Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/net/Http.h"

namespace fs = std::filesystem;

namespace {

fs::path EnvDir(const char* var, const char* fallbackUnderHome) {
    const char* v = std::getenv(var);
    if (v && *v && fs::path(v).is_absolute()) return v;  // relative values are ignored, as XDG says
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / fallbackUnderHome;
}

}  // namespace

void Settings::ApplyToEngine(const nlohmann::json& settings) {
    auto plain = settings.find("allowPlainHttp");
    engine::Http::SetAllowPlainHttp(plain != settings.end() && plain->is_boolean() && plain->get<bool>());
}

fs::path Settings::ConfigHome() {
    return EnvDir("XDG_CONFIG_HOME", ".config");
}
fs::path Settings::DataHome() {
    return EnvDir("XDG_DATA_HOME", ".local/share");
}

std::optional<nlohmann::json> Settings::ReadObject(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in || fs::is_directory(file)) {
        error = "settings file " + file.string() + " cannot be read";
        return std::nullopt;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    try {
        auto j = nlohmann::json::parse(buf.str());
        if (!j.is_object()) {
            error = "settings file " + file.string() + " is not a JSON object";
            return std::nullopt;
        }
        return j;
    } catch (const nlohmann::json::parse_error& e) {
        error =
            "settings file " + file.string() + " is not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return std::nullopt;
    }
}

std::optional<nlohmann::json> Settings::Load(const fs::path& defaults, const fs::path& userCopy,
                                             const std::string& overrideFile, std::string& error) {
    auto merged = ReadObject(defaults, error);
    if (!merged) return std::nullopt;
    std::optional<nlohmann::json> overlay;
    if (!overrideFile.empty()) {
        overlay = ReadObject(overrideFile, error);
        if (!overlay) return std::nullopt;
    } else {
        std::error_code ec;
        if (fs::exists(userCopy, ec)) {
            overlay = ReadObject(userCopy, error);
            if (!overlay) return std::nullopt;
        }
    }
    if (overlay) merged->merge_patch(*overlay);
    return merged;
}

std::optional<fs::path> Settings::PrepareDataDir(const std::string& given, std::string& error) {
    fs::path dir = given.empty() ? DataHome() / "housemates" : fs::path(given);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = "cannot use data folder " + dir.string() + (ec ? ": " + ec.message() : ": not a folder");
        return std::nullopt;
    }
    return dir;
}
