// Writes a WAV for a listen: the home music once through, then ten effects with a pause between.
// Also renders every effect of the sound map, as the game does at boot, and prints the time and
// memory that takes.
//   soundwav AUDIO_DIR OUT.wav      (AUDIO_DIR is assets/Audio)
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/audio/SoundMap.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synth.h"

namespace fs = std::filesystem;

namespace {

// These names are looked up as keys in the parsed sound map, case included. A name missing from
// the map ends the run before the WAV is written.
constexpr const char* kMusic = "auto_Bgm";
constexpr const char* kEffects[] = {"Auto_Click", "auto_reward",  "auto_success", "auto_fail", "kaimen",
                                    "GoTravel",   "Car_Levelup", "Hit",          "Gong",      "paizhao"};

// The result tells whether the file could be opened. An empty file still counts as read and leaves
// out empty.
bool Read(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return static_cast<bool>(in);
}

// The || chain stops at the first step that fails, so an empty error is taken to mean the file
// could not be read. Callers reuse one pcm buffer without clearing it, so their totals rely on
// Synth::Render replacing its contents.
bool Render(const fs::path& dir, const SoundEntry& entry, std::vector<int16_t>& pcm) {
    std::string text, error;
    engine::Score score;
    if (!Read(dir / "Scores" / (entry.score + ".score"), text) || !engine::ParseScore(text, score, error) ||
        !engine::Synth::Render(score, pcm, error)) {
        std::cerr << "soundwav: " << entry.score << ": " << (error.empty() ? "cannot be read" : error) << "\n";
        return false;
    }
    return true;
}

// Writes the low byte first, as WAV requires, whatever the host's byte order: 0x0102 in two bytes
// goes out as 02 01.
void Le(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool WriteWav(const fs::path& file, const std::vector<int16_t>& pcm) {
    std::ofstream out(file, std::ios::binary);
    uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk header make 36.
    Le(out, 36 + data, 4);
    out << "WAVEfmt ";
    Le(out, 16, 4);
    Le(out, 1, 2);  // PCM
    // Two channels of 16 bits make a 4-byte frame, hence the rate times 4 for bytes per second.
    // The samples in pcm must be interleaved to match.
    Le(out, 2, 2);
    Le(out, engine::Synth::kRate, 4);
    Le(out, engine::Synth::kRate * 4, 4);
    Le(out, 4, 2);
    Le(out, 16, 2);
    out << "data";
    Le(out, data, 4);
    for (int16_t v : pcm) Le(out, static_cast<uint16_t>(v), 2);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundwav AUDIO_DIR OUT.wav\n";
        return 2;
    }
    fs::path dir = argv[1];
    std::string mapText, error;
    std::map<std::string, SoundEntry> map;
    if (!Read(dir / "SoundMap.tsv", mapText) || !SoundMap::Parse(mapText, map, error)) {
        std::cerr << "soundwav: " << (dir / "SoundMap.tsv").string() << ": " << error << "\n";
        return 1;
    }
    if (!engine::Synth::SoundFont()) return 1;

    // Every effect score once, as the boot renders them.
    std::set<std::string> scores;
    // The set drops duplicates, so a score shared by several names is rendered and counted once.
    for (const auto& [name, entry] : map)
        if (!entry.music) scores.insert(entry.score);
    auto start = std::chrono::steady_clock::now();
    size_t bytes = 0;
    std::vector<int16_t> pcm;
    for (const auto& score : scores) {
        if (!Render(dir, SoundEntry{false, score}, pcm)) return 1;
        // Sums the sizes as if all the effects were held at once, though pcm keeps just the
        // latest.
        bytes += pcm.size() * sizeof(int16_t);
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::cout << "soundwav: " << scores.size() << " effect scores (" << map.size() << " names) rendered in "
              << ms.count() << " ms (font load included), " << bytes / 1024 << " KB of samples\n";

    std::vector<int16_t> tour;
    std::vector<std::string> names = {kMusic};
    names.insert(names.end(), std::begin(kEffects), std::end(kEffects));
    for (const auto& name : names) {
        auto it = map.find(name);
        if (it == map.end() || !Render(dir, it->second, pcm)) {
            std::cerr << "soundwav: no sound for " << name << "\n";
            return 1;
        }
        tour.insert(tour.end(), pcm.begin(), pcm.end());
        // Half the rate in frames, times two channels. Dividing first keeps the count even, so the
        // next sound still starts on the first channel: a rate of 11025 would give 5512 frames,
        // 11024 values.
        tour.insert(tour.end(), engine::Synth::kRate / 2 * 2, 0);  // half a second of quiet
    }
    if (!WriteWav(argv[2], tour)) {
        std::cerr << "soundwav: cannot write " << argv[2] << "\n";
        return 1;
    }
    // Integer division drops the part second; the pauses are counted, the last one too.
    std::cout << "soundwav: wrote " << argv[2] << " (" << tour.size() / 2 / engine::Synth::kRate << " s)\n";
    return 0;
}
