// cfglint: checks a content set (an asset root holding Cfg/Auto/*.txt).
//
//   cfglint [--shipped] [--require Table:Id]... [--overlay DIR]... ROOT
//
// Every table must exist and parse; rows with more cells than columns, repeated Ids and keys,
// references to missing rows, parallel lists of unequal length, names that would leave their asset
// folder, link cells that name no window, placeholders other than {0} to {2} and date cells not of
// the form YYYY-MM-DD hh:mm:ss are reported. --shipped also demands the ids the
// game's code relies on. An overlay root's tables replace ROOT's (used by the linter's own broken
// fixtures). Exit 1 on any problem.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Lint.h"
#include "config/CfgFile.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "usage: cfglint [--shipped] [--require Table:Id[-Sub]]... [--overlay DIR]... ROOT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool shipped = false;
    std::vector<fs::path> roots;  // overlays first, ROOT last
    std::vector<Lint::RequiredId> required;
    std::optional<fs::path> root;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--shipped") {
            shipped = true;
        } else if (a == "--overlay" && i + 1 < argc) {
            roots.emplace_back(argv[++i]);
        } else if (a == "--require" && i + 1 < argc) {
            std::string req = argv[++i];
            size_t colon = req.find(':');
            if (colon == std::string::npos) return Usage();
            std::string idText = req.substr(colon + 1);
            size_t dash = idText.find('-', 1);
            int id = 0, sub = 0;
            if (!CfgCell::ParseInt(idText.substr(0, dash), id)) return Usage();
            if (dash != std::string::npos && !CfgCell::ParseInt(idText.substr(dash + 1), sub)) return Usage();
            required.push_back({req.substr(0, colon), id, dash == std::string::npos ? std::nullopt : std::optional(sub)});
        } else if (!a.empty() && a[0] != '-' && !root) {
            root = a;
        } else {
            return Usage();
        }
    }
    if (!root) return Usage();
    roots.push_back(*root);
    if (shipped) {
        auto ids = Lint::ShippedIds();
        required.insert(required.end(), ids.begin(), ids.end());
    }

    engine::Log::SetEcho(false);
    auto source = [&](const CfgTableDef& def) -> std::optional<std::string> {
        for (const fs::path& r : roots) {
            if (auto text = CfgFile::Read(r / "Cfg" / "Auto" / def.file)) return text;
        }
        return std::nullopt;
    };

    std::vector<std::string> problems;
    size_t rows = 0;
    for (const CfgTableDef& def : CfgSchema::Tables()) {
        std::optional<std::string> text = source(def);
        if (!text) {
            problems.push_back(def.file + ": missing");
            continue;
        }
        CfgTable table;
        CfgParseResult r = ParseCfgTable(def, *text, table);
        if (!r.ok) problems.push_back(r.Describe(def));
        for (const CfgExtraCells& e : r.extras) problems.push_back(CfgParseResult::Describe(def, e));
        for (const CfgRepeat& rep : r.repeats) {
            problems.push_back(def.file + " line " + std::to_string(rep.line) + ": repeated " + rep.what +
                               " (first at line " + std::to_string(rep.firstLine) + ")");
        }
        rows += table.rows.size();
    }
    CfgManager::Reset();
    CfgManager::LoadFromTexts(source);
    Lint lint;
    lint.References();
    lint.ParallelLists();
    lint.AddressNames();
    lint.LinkNames();
    lint.Placeholders();
    lint.DateCells();
    lint.HouseNumbers();
    lint.AlbumRows();
    lint.RouteRows();
    lint.Required(required);
    problems.insert(problems.end(), lint.Problems().begin(), lint.Problems().end());

    for (const std::string& p : problems) std::cout << "cfglint: " << p << "\n";
    std::cout << "cfglint: " << root->string() << ": " << CfgSchema::Tables().size() << " tables, " << rows
              << " rows, " << (problems.empty() ? "ok" : std::to_string(problems.size()) + " problem(s)")
              << "\n";
    return problems.empty() ? 0 : 1;
}
