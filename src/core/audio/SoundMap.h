#pragma once
// The sound map (assets/Audio/SoundMap.tsv): each audio name the game plays and the score that
// sounds it. A line is "name<TAB>music|effect<TAB>score"; '#' lines are comments. Music plays the
// score's MIDI file (Audio/Midi/<score>.mid, made by tools/scoremidi), an effect renders the score
// itself (Audio/Scores/<score>.score) once, when it first loads.

#include <map>
#include <optional>
#include <string>

struct SoundEntry {
    bool music = false;
    std::string score;
};

class SoundMap {
public:
    static constexpr const char* kAddress = "Assets/AddressableAsset/Audio/SoundMap.tsv";
    static constexpr const char* kScores = "Assets/AddressableAsset/Audio/Scores/";
    static constexpr const char* kMidi = "Assets/AddressableAsset/Audio/Midi/";

    // Parses the map; a bad line gives false and "line N: ..." in `error`.
    static bool Parse(const std::string& text, std::map<std::string, SoundEntry>& out, std::string& error);
    // The asset address that plays `entry`.
    static std::string Address(const SoundEntry& entry);

    std::map<std::string, SoundEntry> entries;
};
