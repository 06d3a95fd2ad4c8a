/*
 * Turns JSON files on disk into one checked settings object and passes a few of its values to the
 * engine. Load fetches the defaults and at most one overlay through ReadObject, which tests size,
 * NUL bytes and nesting on the raw text before parsing it, then filters the result against the
 * table in Known(). Filtering comes before merging, so a rejected overlay value can't cover the
 * default beneath it. A file that fails gives an empty optional and a line in `error`, while a
 * rejected key is only logged and reading goes on.
 */
#include "Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/ui/Font.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// An empty variable counts as unset, like a relative one. With XDG_CONFIG_HOME=conf and
// HOME=/home/me, ".config" gives /home/me/.config; without a HOME the result is relative to the
// working directory.
fs::path EnvDir(const char* var, const char* fallbackUnderHome) {
    const char* v = std::getenv(var);
    if (v && *v && fs::path(v).is_absolute()) return v;  // relative values are ignored, as XDG says
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / fallbackUnderHome;
}

// ---- the known settings ----

enum class Kind { Text, Switch, Number, Section };

// One row of the table, nested through `fields` for sections. Misfit reads `lo` and `hi` for a
// Number only, so the zeros in the Section rows are mere placeholders to reach `fields`.
struct Spec {
    std::string name;
    Kind kind;
    double lo = 0, hi = 0;       // Number: the allowed range
    std::vector<Spec> fields{};  // Section: its keys
};

constexpr size_t kMaxTextBytes = 2048;  // addresses and names

// Built on the first call and then shared. A key missing here is dropped from every file that is
// read, defaults included, so a new setting needs its row before any code can see it.
const std::vector<Spec>& Known() {
    static const std::vector<Spec> known = {
        {"timePageUrl", Kind::Text},
        {"activityUrl", Kind::Text},
        {"questionnaireUrl", Kind::Text},
        {"activityRuleUrl1", Kind::Text},  // the prize-lottery activity's two rule pages
        {"activityRuleUrl2", Kind::Text},
        {"allowPlainHttp", Kind::Switch},
        {"ledgerFile", Kind::Switch},  // debug: coin changes to ledger.txt in the data folder
        {"userAgreementUrl", Kind::Text},
        {"privacyPolicyUrl", Kind::Text},
        {"gameConfig",
         Kind::Section,
         0,
         0,
         {{"Debug", Kind::Switch},
          {"Debug2", Kind::Switch},
          {"isShowEventLog", Kind::Switch},
          {"isGuide", Kind::Switch},
          {"isAdvert", Kind::Switch},
          {"passCheckFavor", Kind::Switch},
          {"talkSpeed", Kind::Number, 0, 1}}},  // seconds per typed character
        {"analytics", Kind::Section, 0, 0, {{"jsonLinesFile", Kind::Switch}}},
        {"font", Kind::Section, 0, 0, {{"family", Kind::Text}, {"file", Kind::Text}}},
    };
    return known;
}

// A value as a log line shows it: its JSON text, at most 60 bytes of it.
std::string Shown(const json& v) {
    // The default error handler of dump throws on invalid UTF-8; replacing the bad bytes keeps a
    // log message from ending the load.
    std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 60) + "..." : text;
}

// Why `v` does not fit `spec`, or "" when it does.
std::string Misfit(const Spec& spec, const json& v) {
    switch (spec.kind) {
        case Kind::Text:
            if (!v.is_string()) return "must be a text";
            // Counted in bytes, not characters: 2048 pass, 2049 do not, and Chinese text reaches
            // the limit with fewer characters.
            if (v.get_ref<const std::string&>().size() > kMaxTextBytes)
                return "is longer than " + std::to_string(kMaxTextBytes) + " bytes";
            return "";
        case Kind::Switch:
            return v.is_boolean() ? "" : "must be true or false";
        case Kind::Number:
            if (!v.is_number()) return "must be a number";
            // Both ends are allowed: for talkSpeed 0 and 1 pass, 1.5 is refused. Written as a
            // negated "inside" test so that a NaN, which fails every comparison, is refused too.
            if (double d = v.get<double>(); !(d >= spec.lo && d <= spec.hi)) {
                char range[64];
                std::snprintf(range, sizeof range, "must be between %g and %g", spec.lo, spec.hi);
                return range;
            }
            return "";
        case Kind::Section:
            // Only the shape is judged here; CheckSection goes into the keys afterwards.
            return v.is_object() ? "" : "must be an object";
    }
    return "";
}

// Erases from `obj` in place and calls itself for sections. `prefix` carries the path for the log,
// so a stray key "x" in "font" is reported as "font.x".
void CheckSection(json& obj, const std::vector<Spec>& fields, const std::string& prefix,
                  const std::string& file) {
    // No increment in the loop head: a kept entry steps on with ++it, a dropped one through the
    // iterator erase returns.
    for (auto it = obj.begin(); it != obj.end();) {
        const std::string key = prefix + it.key();
        const Spec* spec = nullptr;
        for (const Spec& s : fields)
            if (s.name == it.key()) spec = &s;
        std::string why;
        if (!spec) {
            engine::Log::Warning("settings file " + file + ": unknown key " + key + ", ignored");
        } else if (it->is_null()) {
            engine::Log::Warning("settings file " + file + ": " + key +
                                 " is null, the shipped defaults are kept");
        } else if (why = Misfit(*spec, *it); !why.empty()) {
            engine::Log::Error("settings file " + file + ": " + key + " " + why + ", not " + Shown(*it) +
                               "; the shipped default is kept");
        } else {
            // A section that loses all its keys stays as an empty object, which changes nothing
            // when merged over the default section.
            if (spec->kind == Kind::Section) CheckSection(*it, spec->fields, key + ".", file);
            ++it;
            continue;
        }
        // Reached by the three rejecting branches only. The erased iterator is no longer valid, so
        // the loop must go on from the returned one.
        it = obj.erase(it);
    }
}

// The deepest nesting of objects and arrays in a JSON text, counted without parsing it (strings are
// skipped), stopping once it passes `limit`.
int NestingDepth(const std::string& text, int limit) {
    // The bound matters because later steps, such as merge_patch and dump, recurse into nested
    // values. {"a":[1]} gives 2. With limit 16 the scan ends at the 17th open bracket and returns
    // 17, whatever follows.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Steps over the escaped character, so the quote in \" doesn't end the string and
            // brackets after it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            // Surplus closers can take this below zero; such text is not JSON, and the parser
            // rejects it.
            --depth;
        }
    }
    return deepest;
}

// The file's bytes, at most Settings::kMaxBytes, or nothing with `error` set.
std::optional<std::string> ReadCapped(const fs::path& file, std::string& error) {
    const std::string name = "settings file " + file.string();
    std::error_code ec;
    // Tested before opening, since on POSIX systems opening a folder for reading can succeed and
    // fail only at the read.
    if (fs::is_directory(file, ec)) {
        error = name + " cannot be read: it is a folder";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = name + " cannot be read: " + std::strerror(errno);
        return std::nullopt;
    }
    // One byte more than allowed, so a full buffer proves the file too large without asking for
    // its size: 1048576 bytes pass, 1048577 read means refusal.
    std::string text(Settings::kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eof and fail, which is the normal case here; only bad
    // means a real read error.
    if (in.bad()) {
        error = name + " cannot be read: read error";
        return std::nullopt;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > Settings::kMaxBytes) {
        error = name + " is larger than " + std::to_string(Settings::kMaxBytes / 1024) + " KiB";
        return std::nullopt;
    }
    return text;
}

}  // namespace

void Settings::ApplyToEngine(const json& settings) {
    auto plain = settings.find("allowPlainHttp");
    // A missing or non-boolean value switches plain http off rather than leaving the earlier
    // state. The type is tested first because get<bool>() throws on a mismatch.
    engine::Http::SetAllowPlainHttp(plain != settings.end() && plain->is_boolean() && plain->get<bool>());
    engine::FontQuery font;
    if (auto f = settings.find("font"); f != settings.end() && f->is_object()) {
        // Leaves `out` alone when the key is absent or not a string, so the FontQuery keeps its
        // own initial value.
        auto text = [&](const char* key, std::string& out) {
            if (auto v = f->find(key); v != f->end() && v->is_string()) out = v->get<std::string>();
        };
        text("family", font.family);
        text("file", font.file);
    }
    engine::FontLibrary::Configure(font);
}

fs::path Settings::ConfigHome() {
    return EnvDir("XDG_CONFIG_HOME", ".config");
}
fs::path Settings::DataHome() {
    return EnvDir("XDG_DATA_HOME", ".local/share");
}

// Anything but an object is left as it is, without a log line; ReadObject refuses such a value
// before calling this.
void Settings::Check(json& settings, const std::string& file) {
    if (settings.is_object()) CheckSection(settings, Known(), "", file);
}

std::optional<json> Settings::ReadObject(const fs::path& file, std::string& error) {
    const std::string name = "settings file " + file.string();
    // Covers the file read as well, because its buffer and the messages allocate too.
    try {
        auto text = ReadCapped(file, error);
        if (!text) return std::nullopt;
        if (text->find('\0') != std::string::npos) {  // the parser would stop there and take the rest
            error = name + " is not valid JSON (a NUL byte at byte " + std::to_string(text->find('\0')) + ")";
            return std::nullopt;
        }
        // Exactly 16 levels pass; the 17th is refused.
        if (NestingDepth(*text, kMaxDepth) > kMaxDepth) {
            error = name + " is nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return std::nullopt;
        }
        json j = json::parse(*text);
        if (!j.is_object()) {
            error = name + " is not a JSON object";
            return std::nullopt;
        }
        Check(j, file.string());
        return j;
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so this handler must stand before the general
        // one to report the byte.
        error = name + " is not valid JSON (at byte " + std::to_string(e.byte) + ")";
    } catch (const json::exception& e) {
        error = name + " cannot be read: " + e.what();
    } catch (const std::bad_alloc&) {
        error = name + " cannot be read: out of memory";
    }
    return std::nullopt;
}

// The override file takes the place of the user copy, which is then not even looked at. A missing
// user copy is normal and skipped, but a missing override file fails the load.
std::optional<json> Settings::Load(const fs::path& defaults, const fs::path& userCopy,
                                   const std::string& overrideFile, std::string& error) {
    auto merged = ReadObject(defaults, error);
    if (!merged) return std::nullopt;
    std::optional<json> overlay;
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
    // With defaults {"font":{"family":"A","file":"B"}} and overlay {"font":{"file":"C"}}, family
    // stays "A" and file becomes "C".
    if (overlay) merged->merge_patch(*overlay);  // no nulls are left, so nothing is deleted
    return merged;
}

std::optional<fs::path> Settings::PrepareDataDir(const std::string& given, std::string& error) {
    fs::path dir = given.empty() ? DataHome() / "housemates" : fs::path(given);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A folder that already exists is no error. The second test catches a path that exists as
    // something else without create_directories reporting it.
    if (ec || !fs::is_directory(dir)) {
        error = "cannot use data folder " + dir.string() + (ec ? ": " + ec.message() : ": not a folder");
        return std::nullopt;
    }
    return dir;
}
