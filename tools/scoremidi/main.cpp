// Turns the game's scores into standard MIDI files and checks the sound map.
//   scoremidi AUDIO_DIR           parses every Scores/*.score, writes Midi/<score>.mid for each
//   scoremidi --check AUDIO_DIR   fails when a score is bad, a sound map line names a missing
//                                 score, or a MIDI file differs from what its score writes
// AUDIO_DIR is the assets' Audio folder (assets/Audio).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "core/audio/SoundMap.h"
#include "engine/audio/MidiFile.h"
#include "engine/audio/Score.h"

namespace fs = std::filesystem;

namespace {

bool Read(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: scoremidi [--check] AUDIO_DIR\n";
        return 2;
    }
    fs::path dir = argv[argc - 1];
    int faults = 0;
    auto fault = [&](const std::string& what) {
        std::cerr << "scoremidi: " << what << "\n";
        ++faults;
    };
    std::map<std::string, engine::Score> scores;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(dir / "Scores", ec)) {
        if (f.path().extension() != ".score") continue;
        std::string text, error;
        engine::Score score;
        if (!Read(f.path(), text) || !engine::ParseScore(text, score, error)) {
            fault(f.path().string() + ": " + (error.empty() ? "cannot be read" : error));
            continue;
        }
        scores.emplace(f.path().stem().string(), std::move(score));
    }
    if (ec) fault((dir / "Scores").string() + ": " + ec.message());

    std::string mapText, error;
    std::map<std::string, SoundEntry> map;
    if (!Read(dir / "SoundMap.tsv", mapText) || !SoundMap::Parse(mapText, map, error))
        fault((dir / "SoundMap.tsv").string() + ": " + (error.empty() ? "cannot be read" : error));
    for (const auto& [name, entry] : map) {
        auto it = scores.find(entry.score);
        if (it == scores.end()) fault("'" + name + "' names the score '" + entry.score + "', which is not there");
        else if (entry.music != it->second.loop) fault("'" + name + "': music loops and effects do not");
    }

    fs::create_directories(dir / "Midi", ec);
    for (const auto& [name, score] : scores) {
        fs::path out = dir / "Midi" / (name + ".mid");
        std::string bytes = engine::WriteMidi(score), had;
        if (check) {
            if (!Read(out, had) || had != bytes) fault(out.string() + " is not what its score writes (run scoremidi)");
            continue;
        }
        std::ofstream file(out, std::ios::binary);
        if (!(file << bytes)) fault(out.string() + ": cannot be written");
    }
    if (faults == 0) std::cout << "scoremidi: " << scores.size() << " scores, " << map.size() << " names\n";
    return faults == 0 ? 0 : 1;
}
