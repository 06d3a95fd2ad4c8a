// artcheck: the art map against the sprite addresses and the skeletons the game names.
//   artcheck ASSETS < addresses   checks ASSETS/art/artmap.json (every entry must load) and prints
//                                 each address read (one a line) that finds no recipe
//   artcheck --clips ASSETS < lines
//                                 checks every skeleton and clip: those of the clip files under
//                                 ASSETS/Clips and those read ("SKELETON CLIP", one a line, for the
//                                 skeletons the code makes); prints each clip without a motion
//                                 (ASSETS/art/motions.json must load) and each figure picture
//                                 without a recipe
// Exits 1 on any bad entry, address without a recipe or clip without a figure or motion, 2 on a
// usage error.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/ClipFigure.h"
#include "engine/anim/ClipMotion.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/ArtMap.h"
#include "engine/render/ArtSprites.h"

namespace {

int CheckAddresses(const engine::ArtMap& map, const std::vector<std::string>& errors) {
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

// Every picture a clip's figure shows: the body (each frame of a sequence) and its prop.
std::vector<std::string> Pictures(const engine::SkeletonData& d, const engine::ClipAnimation& a) {
    std::vector<std::string> out;
    int frames = a.frames > 0 ? a.frames : 1;
    for (int i = 0; i < frames; ++i) {
        float t = a.duration * (static_cast<float>(i) + 0.5f) / static_cast<float>(frames);
        engine::ClipFigure::Frame f = engine::ClipFigure::At(d, &a, t);
        out.push_back(f.picture);
        engine::ClipMotionEntry m = engine::ClipMotion::Of(a);
        std::string prop = m.prop.empty() ? engine::ClipMotion::DefaultProp(m.kind) : m.prop;
        if (!prop.empty()) out.push_back(std::string(engine::ClipFigure::kFolder) + "Props/" + prop);
    }
    if (d.shadow) out.push_back(std::string(engine::ClipFigure::kFolder) + "shadow");
    return out;
}

int CheckClips(const std::filesystem::path& assets, const engine::ArtMap& map, std::vector<std::string> errors) {
    std::ifstream table(assets / engine::ClipMotion::kTableAddress);
    if (!table) {
        errors.push_back(std::string("motion table ") + engine::ClipMotion::kTableAddress + " cannot be read");
    } else {
        nlohmann::json doc = nlohmann::json::parse(table, nullptr, false);
        engine::ClipMotion::SetTable(engine::ClipMotion::ParseTable(doc, errors));
    }
    std::vector<std::shared_ptr<const engine::SkeletonData>> skeletons;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(assets / "Clips", ec)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        std::string stem = e.path().stem().string(), err;
        if (stem.size() > 13 && stem.ends_with("_SkeletonData")) stem.resize(stem.size() - 13);
        auto d = engine::SkeletonData::FromJson(j, stem, &err);
        if (!d) errors.push_back("clip data " + e.path().string() + ": " + (j.is_discarded() ? "not JSON" : err));
        if (d) skeletons.push_back(d);
    }
    // The skeletons of the code: their clips, as one-second loops of the characters.
    std::map<std::string, std::shared_ptr<engine::SkeletonData>> made;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string skeleton, clip;
        if (!(words >> skeleton >> clip)) continue;
        auto& d = made[skeleton];
        if (!d) {
            d = std::make_shared<engine::SkeletonData>();
            d->name = skeleton;
            d->shadow = true;
        }
        if (!d->FindAnimation(clip)) d->animations.push_back({clip, 1, true, {}});
    }
    for (auto& [name, d] : made) skeletons.push_back(d);
    std::set<std::string> problems;
    size_t clips = 0;
    for (const auto& d : skeletons) {
        for (const engine::ClipAnimation& a : d->animations) {
            ++clips;
            if (engine::ClipMotion::Of(a).kind == engine::MotionKind::None)
                problems.insert("no motion: " + d->name + " " + a.name);
            for (const std::string& p : Pictures(*d, a)) {
                std::string why;
                if (!map.Find(p, &why)) problems.insert("no figure: " + d->name + " " + a.name + " (" + engine::ArtMap::Key(p) + ": " + why + ")");
            }
        }
    }
    for (const std::string& e : errors) std::cout << e << "\n";
    for (const std::string& p : problems) std::cout << p << "\n";
    if (!errors.empty() || !problems.empty()) return 1;
    std::cout << "art: " << skeletons.size() << " skeletons, " << clips << " clips, each with a figure and a motion\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool clips = argc == 3 && std::string(argv[1]) == "--clips";
    if (argc != 2 && !clips) {
        std::cerr << "usage: artcheck ASSETS < addresses | artcheck --clips ASSETS < \"SKELETON CLIP\" lines\n";
        return 2;
    }
    const std::filesystem::path assets = argv[clips ? 2 : 1];
    std::vector<std::string> errors;
    engine::ArtMap map = engine::ArtMap::Load(assets / engine::ArtSprites::kMapAddress, errors);
    return clips ? CheckClips(assets, map, errors) : CheckAddresses(map, errors);
}
