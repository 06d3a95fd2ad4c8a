// cfggen: builds the shipped table files (Cfg/Auto/<File>.txt, '^'-separated, no header) from the
// authoring sources (Cfg/Source/<File>.tsv: tab-separated, a header row naming Id and every column
// in order, '#' comment lines and blank lines allowed).
//
//   cfggen <Source dir> <Auto dir>          write every table
//   cfggen --check <Source dir> <Auto dir>  exit 1 when a written table differs from its source
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config/CfgFile.h"
#include "config/CfgRowReader.h"
#include "config/CfgSchema.h"

namespace fs = std::filesystem;

namespace {

std::string Header(const CfgTableDef& def) {
    std::string h = "Id";
    for (const CfgColumnDef& c : def.columns) h += "\t" + c.name;
    return h;
}

// Converts one source; on a problem appends "file:line: message" to `errors`.
std::optional<std::string> Convert(const CfgTableDef& def, const std::string& source, const fs::path& path,
                                   std::vector<std::string>& errors) {
    std::string out;
    bool sawHeader = false;
    // Id is not part of def.columns, so a full row has one cell more than the schema has columns.
    size_t columns = def.columns.size() + 1;
    std::istringstream in(source);
    std::string line;
    int lineNo = 0;
    bool ok = true;
    // Records the problem under the current line and lets the loop go on, so one run reports every
    // bad line it reaches and not just the first.
    auto fail = [&](const std::string& why) {
        errors.push_back(path.string() + ":" + std::to_string(lineNo) + ": " + why);
        ok = false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // getline splits at '\n' only. A '\r' left from a Windows line ending would stick to the
        // last cell, and the header would no longer match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A UTF-8 byte order mark can stand only at the very start. Left in, it would hide a
        // leading '#' or spoil the header comparison.
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.empty() || line[0] == '#') continue;
        // The first line that is neither blank nor a comment is taken as the header. The flag is
        // set even when it does not match, so the rows below still get their own checks.
        if (!sawHeader) {
            sawHeader = true;
            if (line != Header(def)) fail("header must be: " + Header(def));
            continue;
        }
        std::vector<std::string_view> cells = CfgCell::Split(line, '\t');
        if (cells.size() != columns) {
            fail(std::to_string(cells.size()) + " cells, the table has " + std::to_string(columns));
            continue;
        }
        if (line.find('^') != std::string::npos) fail("a cell holds '^', the table separator");
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i) out += '^';
            out += cells[i];
        }
        out += '\n';
    }
    // Reached by an empty or comment-only source; the reported line is then the last one read, or
    // 0 for an empty file.
    if (!sawHeader) fail("no header row");
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
        std::cerr << "usage: cfggen [--check] <Source dir> <Auto dir>\n";
        return 2;
    }
    fs::path src = argv[check ? 2 : 1];
    fs::path dst = argv[check ? 3 : 2];
    std::vector<std::string> errors;
    std::vector<std::string> stale;
    for (const CfgTableDef& def : CfgSchema::Tables()) {
        fs::path sp = src / (fs::path(def.file).stem().string() + ".tsv");
        std::optional<std::string> source = CfgFile::Read(sp);
        if (!source) {
            errors.push_back(sp.string() + ": missing source of " + def.name);
            continue;
        }
        std::optional<std::string> text = Convert(def, *source, sp, errors);
        // A bad source leaves its old output untouched, while the other tables are still handled.
        if (!text) continue;
        fs::path dp = dst / def.file;
        if (check) {
            if (CfgFile::Read(dp) != text) stale.push_back(dp.string());
            continue;
        }
        fs::create_directories(dst);
        // Binary mode stops Windows from turning each '\n' into "\r\n", so a source gives the same
        // bytes on every platform.
        std::ofstream out(dp, std::ios::binary);
        out << *text;
        if (!out) errors.push_back(dp.string() + ": cannot write");
    }
    for (const std::string& e : errors) std::cerr << e << "\n";
    for (const std::string& s : stale)
        std::cerr << s << ": out of date, run cfggen " << src.string() << " " << dst.string() << "\n";
    // Problems and stale tables both give exit code 1; wrong usage has returned 2 before this.
    return errors.empty() && stale.empty() ? 0 : 1;
}
