#pragma once
// Finds the font face the UI draws with, the way a desktop program does: a file named in the
// settings first; else, through fontconfig, the configured family if it is installed; else any
// sans-serif face that has Chinese characters. Every candidate must really cover Chinese and Latin
// text, so a substitute without CJK glyphs is never taken. No face at all is an error that says
// which package to install.

#include <optional>
#include <string>

namespace engine {

struct FontFace {
    std::string file;
    int index = 0;       // the face inside a collection (.ttc)
    std::string family;  // as fontconfig names it; empty for a file named in the settings
};

struct FontQuery {
    std::string family = "WenQuanYi Micro Hei";  // the first choice
    std::string file;                            // a face file that wins over any family; "" for none
    std::string configFile;                      // a fontconfig configuration instead of the system's (tests)
};

class FontFinder {
public:
    static constexpr const char* kInstallHint =
        "install a Chinese font package, e.g. fonts-wqy-microhei (sudo apt-get install fonts-wqy-microhei)";
    // The face to use, or nothing with `error` saying what is missing and what to install. `note`
    // tells how it was chosen when it is not the first choice (a fallback worth a log line).
    static std::optional<FontFace> Find(const FontQuery& query, std::string& error, std::string& note);
};

}  // namespace engine
