// housegen: the placeholder house layout from the tables.
//   housegen ASSETS             writes ASSETS/House/House.json, ASSETS/House/Rooms/<prefab>.json and
//                               the interaction skins' placeholder clip data (ICSpineCtl)
//   housegen --check ASSETS     fails when the committed documents differ from what it would write
//   housegen --validate ASSETS  loads the committed documents and runs the house validator
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "config/CfgManager.h"
#include "house/HouseDoc.h"
#include "house/HouseLayoutGen.h"
#include "house/HouseValidator.h"
#include "house/ICSpineCtl.h"

namespace fs = std::filesystem;
using namespace house;

namespace {

// Builds the full set of paths and texts in memory without touching the disk, so writing and
// --check share one list and can't disagree about which documents exist.
std::vector<std::pair<fs::path, std::string>> Documents(const fs::path& root, const HouseDoc& doc) {
    std::vector<std::pair<fs::path, std::string>> out;
    out.emplace_back(root / HouseDocs::kHouseAddress, HouseDocs::WriteHouse(doc));
    for (const auto& [prefab, room] : doc.rooms)
        out.emplace_back(root / HouseDocs::kRoomFolder / (prefab + ".json"), HouseDocs::WriteRoom(room));
    for (const auto& [file, text] : ICSpineCtl::PlaceholderClips(doc)) out.emplace_back(root / file, text);
    return out;
}

// A file that can't be opened comes back as an empty string, so under --check a missing document
// simply differs from its expected text. Binary mode keeps line endings as stored, as the
// comparison is byte for byte.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int Usage() {
    std::cerr << "usage: housegen [--check|--validate] ASSETS\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc == 3 ? argv[1] : "";
    if (argc < 2 || argc > 3 || (argc == 3 && mode != "--check" && mode != "--validate")) return Usage();
    fs::path root = argv[argc - 1];
    std::vector<std::string> errors;
    // Has to run before Generate(), which is handed no tables and works from what is loaded here.
    if (!CfgManager::LoadFromRoot(root, &errors)) {
        for (auto& e : errors) std::cerr << "housegen: " << e << "\n";
        return 1;
    }
    // Judges the documents on disk and returns before Generate(), so a hand-edited layout can pass
    // here and still fail --check.
    if (mode == "--validate") {
        HouseDoc doc;
        std::string error;
        if (!HouseDocs::LoadFrom(root, doc, error)) {
            std::cerr << "housegen: " << error << "\n";
            return 1;
        }
        auto problems = HouseValidator::Validate(doc);
        for (auto& p : problems) std::cerr << "housegen: " << p << "\n";
        return problems.empty() ? 0 : 1;
    }
    HouseDoc doc = HouseLayoutGen::Generate();
    int status = 0;
    for (const auto& [file, text] : Documents(root, doc)) {
        if (mode == "--check") {
            if (Read(file) != text) {
                std::cerr << "housegen: " << file.string() << " is not current; run housegen " << root.string() << "\n";
                // Keeps going after a mismatch, so one run lists each stale document.
                status = 1;
            }
            continue;
        }
        fs::create_directories(file.parent_path());
        // Replaces the old content; the temporary stream flushes and closes at the end of the
        // statement.
        std::ofstream(file, std::ios::binary) << text;
    }
    if (mode == "--check") {
        // A template no room names any more is stale too.
        for (const auto& e : fs::directory_iterator(root / HouseDocs::kRoomFolder)) {
            // The reverse of the loop above, from files back to rooms: Rooms/Hall.json has the
            // stem "Hall", which must be a key of doc.rooms.
            if (!doc.rooms.count(e.path().stem().string())) {
                std::cerr << "housegen: " << e.path().string() << " is no room's template\n";
                status = 1;
            }
        }
    }
    return status;
}
