/*
 * Resolves a query to one face by trying sources in turn and stopping at the first that yields
 * one. A configured file that exists is returned before fontconfig is loaded at all. Otherwise
 * Load builds a configuration, and Best sorts its fonts for a family and returns the first that
 * passes its checks. Fontconfig objects sit in owning pointers, so early returns free them, and
 * the result holds copied strings that outlive them.
 */
#include "engine/ui/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>

namespace engine {
namespace {

// Characters a face must have: Chinese ones the game's texts use and plain Latin.
constexpr FcChar32 kMustHave[] = {U'中', U'文', U'金', U'币', U'A', U'z', U'0'};

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct SetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using Set = std::unique_ptr<FcFontSet, SetDeleter>;

Config Load(const std::string& configFile, std::string& error) {
    FcConfig* c = nullptr;
    if (configFile.empty()) {
        c = FcInitLoadConfigAndFonts();
    } else {
        // A created configuration starts empty, so its fonts come from the given file alone, and
        // they must be built before a sort can find them.
        c = FcConfigCreate();
        if (c && (!FcConfigParseAndLoad(c, reinterpret_cast<const FcChar8*>(configFile.c_str()), FcTrue) ||
                  !FcConfigBuildFonts(c))) {
            // Still a raw pointer here, so it is freed by hand; the null then leads to the error
            // below.
            FcConfigDestroy(c);
            c = nullptr;
        }
    }
    if (!c) error = "the font configuration (fontconfig) cannot be loaded";
    return Config(c);
}

// The character set belongs to the pattern and must not be freed here. A face without one counts
// as not covering.
bool Covers(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars) return false;
    for (FcChar32 c : kMustHave) {
        if (!FcCharSetHasChar(chars, c)) return false;
    }
    return true;
}

// Copies the first value of a property, since fontconfig keeps ownership of the string; a missing
// property gives "".
std::string Text(FcPattern* font, const char* what) {
    FcChar8* s = nullptr;
    return FcPatternGetString(font, what, 0, &s) == FcResultMatch && s ? reinterpret_cast<const char*>(s) : "";
}

// The installed faces fontconfig ranks best for `family` (Chinese, scalable), that cover our texts.
std::optional<FontFace> Best(FcConfig* config, const std::string& family, bool mustBeFamily) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must run before the sort, which expects a pattern completed by the
    // configuration's rules and then by the defaults.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    // FcFalse keeps the list untrimmed; trimming would drop faces that add no new characters to
    // those ranked before them.
    Set sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) return std::nullopt;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        std::string file = Text(font, FC_FILE);
        std::error_code ec;
        // With the error code, a failed file check skips the candidate instead of throwing.
        if (file.empty() || !std::filesystem::is_regular_file(file, ec) || !Covers(font)) continue;
        std::string name = Text(font, FC_FAMILY);
        FcBool has = FcFalse;
        // The sort also returns other families as substitutes, so a result alone does not prove
        // that the requested family is installed.
        if (mustBeFamily) {
            // The family asked for, in any of its names (a face lists several, one per language).
            FcChar8* n = nullptr;
            for (int k = 0; FcPatternGetString(font, FC_FAMILY, k, &n) == FcResultMatch; ++k) {
                if (FcStrCmpIgnoreCase(n, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) has = FcTrue;
            }
            if (!has) continue;
        }
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        return FontFace{file, index, name};
    }
    return std::nullopt;
}

}  // namespace

std::optional<FontFace> FontFinder::Find(const FontQuery& query, std::string& error, std::string& note) {
    error.clear();
    note.clear();
    if (!query.file.empty()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(query.file, ec)) return FontFace{query.file, 0, ""};
        note = "the font file " + query.file + " is not there; looking for an installed face instead";
    }
    Config config = Load(query.configFile, error);
    if (!config) return std::nullopt;
    if (!query.family.empty()) {
        if (auto face = Best(config.get(), query.family, true)) return face;
    }
    if (auto face = Best(config.get(), "sans-serif", false)) {
        if (!query.family.empty()) {
            std::string why =
                "the font family \"" + query.family + "\" is not installed; using \"" + face->family + "\"";
            // A missing file and a missing family can both occur, so the second reason is appended
            // to the first.
            note = note.empty() ? why : note + "; " + why;
        }
        return face;
    }
    error = "no font with Chinese characters is installed: " + std::string(kInstallHint);
    return std::nullopt;
}

}  // namespace engine
