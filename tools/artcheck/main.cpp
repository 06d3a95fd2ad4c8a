// artcheck: the art map against the sprite addresses the game names.
//   artcheck ASSETS < addresses   checks ASSETS/art/artmap.json (every entry must load) and prints
//                                 each address read (one a line) that finds no recipe
// Exits 1 on any bad entry or address without a recipe, 2 on a usage error.
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/render/ArtMap.h"
#include "engine/render/ArtSprites.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artcheck ASSETS < addresses\n";
        return 2;
    }
    std::vector<std::string> errors;
    const std::filesystem::path file = std::filesystem::path(argv[1]) / engine::ArtSprites::kMapAddress;
    engine::ArtMap map = engine::ArtMap::Load(file, errors);
    for (const std::string& e : errors) std::cout << e << "\n";
    std::set<std::string> missing;
    size_t checked = 0;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        ++checked;
        std::string why;
        if (!map.Find(line, &why)) missing.insert(engine::ArtMap::Key(line) + " (" + why + ")");
    }
    for (const std::string& m : missing) std::cout << "no recipe: " << m << "\n";
    if (!errors.empty() || !missing.empty()) return 1;
    std::cout << "art: " << map.size() << " recipes, " << checked << " addresses, each with a recipe\n";
    return 0;
}
