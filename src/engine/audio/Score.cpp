#include "engine/audio/Score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace engine {

namespace {

constexpr int kDrumChannel = 9;
constexpr size_t kMaxVoices = 15;
constexpr size_t kMaxNotes = 20000;
constexpr int64_t kMaxTicks = int64_t{Score::kTicksPerQuarter} * 4 * 2000;  // 2000 bars

struct LineError {
    std::string message;
};

int ParseInt(std::string_view s, int lo, int hi, const char* what) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi)
        throw LineError{std::string(what) + " must be " + std::to_string(lo) + ".." + std::to_string(hi) + ", not '" +
                        std::string(s) + "'"};
    return v;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// One pitch: "c#4", "eb5", "k36".
int ParseKey(std::string_view s) {
    if (s.empty()) throw LineError{"empty note"};
    if (s[0] == 'k') return ParseInt(s.substr(1), 0, 127, "a key");
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a..g
    if (s[0] < 'a' || s[0] > 'g') throw LineError{"unknown note '" + std::string(s) + "'"};
    int key = kSteps[s[0] - 'a'];
    size_t at = 1;
    if (at < s.size() && (s[at] == '#' || s[at] == 'b')) key += s[at++] == '#' ? 1 : -1;
    int octave = ParseInt(s.substr(at), -1, 9, "an octave");
    key += (octave + 1) * 12;
    if (key < 0 || key > 127) throw LineError{"note '" + std::string(s) + "' is outside 0..127"};
    return key;
}

void AddToken(Score& score, ScoreVoice& voice, const std::string& token) {
    std::string_view t = token;
    int velocity = 100;
    if (auto bang = t.find('!'); bang != std::string_view::npos) {
        velocity = ParseInt(t.substr(bang + 1), 1, 127, "a velocity");
        t = t.substr(0, bang);
    }
    int64_t length = voice.lastLength;
    if (auto slash = t.find('/'); slash != std::string_view::npos) {
        std::string_view len = t.substr(slash + 1);
        bool dotted = !len.empty() && len.back() == '.';
        if (dotted) len.remove_suffix(1);
        int d = ParseInt(len, 1, 32, "a length");
        if ((d & (d - 1)) != 0) throw LineError{"a length must be 1, 2, 4, 8, 16 or 32, not " + std::to_string(d)};
        length = int64_t{Score::kTicksPerQuarter} * 4 / d;
        if (dotted) length += length / 2;
        voice.lastLength = static_cast<int>(length);
        t = t.substr(0, slash);
    }
    if (t != "r") {
        for (size_t start = 0; start <= t.size();) {
            size_t plus = std::min(t.find('+', start), t.size());
            int key = ParseKey(t.substr(start, plus - start));
            if (score.notes.size() >= kMaxNotes) throw LineError{"more than 20000 notes"};
            score.notes.push_back({voice.at, length, voice.channel, key, velocity});
            start = plus + 1;
        }
    }
    voice.at += length;
    if (voice.at > kMaxTicks) throw LineError{"the score is longer than 2000 bars"};
}

void AddVoice(Score& score, const std::vector<std::string>& w) {
    if (w.size() < 2) throw LineError{"a voice needs a name"};
    for (const auto& v : score.voices)
        if (v.name == w[1]) throw LineError{"voice '" + w[1] + "' is declared twice"};
    if (score.voices.size() >= kMaxVoices) throw LineError{"more than 15 voices"};
    ScoreVoice voice;
    voice.name = w[1];
    voice.lastLength = Score::kTicksPerQuarter;
    bool drums = false;
    for (size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "drums") {
            drums = true;
        } else if ((w[i] == "program" || w[i] == "volume") && i + 1 < w.size()) {
            int v = ParseInt(w[i + 1], 0, 127, w[i] == "program" ? "a program" : "a volume");
            (w[i] == "program" ? voice.program : voice.volume) = v;
            ++i;
        } else {
            throw LineError{"unknown voice setting '" + w[i] + "'"};
        }
    }
    if (drums) {
        voice.channel = kDrumChannel;
    } else {
        int used = 0;
        for (const auto& v : score.voices)
            if (v.channel != kDrumChannel) ++used;
        voice.channel = used < kDrumChannel ? used : used + 1;
    }
    score.voices.push_back(voice);
}

// A comment starts with '#' at the start of a line or after a space ("c#4" is a note).
std::string WithoutComment(const std::string& raw) {
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) return raw.substr(0, i);
    return raw;
}

void ParseLine(Score& score, const std::string& raw) {
    std::string line = WithoutComment(raw);
    if (auto colon = line.find(':'); colon != std::string::npos) {
        auto name = Words(line.substr(0, colon));
        if (name.size() != 1) throw LineError{"a voice line starts with one voice name and ':'"};
        auto it = std::find_if(score.voices.begin(), score.voices.end(), [&](auto& v) { return v.name == name[0]; });
        if (it == score.voices.end()) throw LineError{"unknown voice '" + name[0] + "'"};
        for (const auto& token : Words(line.substr(colon + 1)))
            if (token != "|") AddToken(score, *it, token);
        return;
    }
    auto w = Words(line);
    if (w.empty()) return;
    if (w[0] == "tempo" && w.size() == 2) {
        if (!score.notes.empty()) throw LineError{"the tempo comes before the notes"};
        score.tempo = ParseInt(w[1], 20, 400, "the tempo");
    } else if (w[0] == "loop" && w.size() == 1) {
        score.loop = true;
    } else if (w[0] == "voice") {
        AddVoice(score, w);
    } else {
        throw LineError{"unknown statement '" + w[0] + "'"};
    }
}

}  // namespace

int64_t Score::LengthTicks() const {
    int64_t end = 0;
    for (const auto& v : voices) end = std::max(end, v.at);
    return end;
}

bool ParseScore(const std::string& text, Score& score, std::string& error) {
    score = Score{};
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            ParseLine(score, line);
        } catch (const LineError& e) {
            error = "line " + std::to_string(number) + ": " + e.message;
            return false;
        }
    }
    if (score.notes.empty()) {
        error = "the score has no notes";
        return false;
    }
    std::stable_sort(score.notes.begin(), score.notes.end(), [](auto& a, auto& b) { return a.tick < b.tick; });
    return true;
}

}  // namespace engine
