/*
 * Reads the tab-separated sound map into entries and turns an entry into its asset address.
 * Parsing stops at the first bad line and reports its number.
 */
#include "core/audio/SoundMap.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace {

bool IsName(const std::string& s) {
    // Names have no dots or slashes, so a score always stays a plain file name within its folder
    // in Address.
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    return cells;
}

}  // namespace

bool SoundMap::Parse(const std::string& text, std::map<std::string, SoundEntry>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        auto c = Cells(line);
        if (c.size() != 3) return fail("needs name, kind and score separated by tabs");
        if (!IsName(c[0])) return fail("bad audio name '" + c[0] + "'");
        if (c[1] != "music" && c[1] != "effect") return fail("kind must be music or effect, not '" + c[1] + "'");
        if (!IsName(c[2])) return fail("bad score name '" + c[2] + "'");
        // emplace does not overwrite, so a repeated name is reported instead of replacing the
        // first.
        if (!out.emplace(c[0], SoundEntry{c[1] == "music", c[2]}).second) return fail("'" + c[0] + "' is listed twice");
    }
    return true;
}

std::string SoundMap::Address(const SoundEntry& entry) {
    return entry.music ? kMidi + entry.score + ".mid" : kScores + entry.score + ".score";
}
