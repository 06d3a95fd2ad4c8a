#include "engine/audio/Synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFontPlaces[] = {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
constexpr int kBlock = 512;
constexpr int64_t kStep = 64;  // FluidSynth's own block: events start on its boundaries
constexpr float kSilence = 1.0f / 32768;

struct SynthState {
    std::mutex mutex;
    bool searched = false;
    std::optional<std::string> font;
    std::optional<std::string> forced;  // a font path set by tests ("" for none)
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::string loadedFont;
};

SynthState& State() {
    static SynthState s;
    return s;
}

bool IsFile(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

std::optional<std::string> FindFont() {
    if (const char* env = std::getenv("HM_SOUNDFONT"); env && IsFile(env)) return std::string(env);
    for (const char* p : kFontPlaces)
        if (IsFile(p)) return std::string(p);
    return std::nullopt;
}

void Free(SynthState& s) {
    if (s.synth) delete_fluid_synth(s.synth);
    if (s.settings) delete_fluid_settings(s.settings);
    s.synth = nullptr;
    s.settings = nullptr;
    s.loadedFont.clear();
}

// Under the mutex: the font loaded into the holding synthesiser (which only keeps it).
bool Ready(SynthState& s, const std::string& font, std::string& error) {
    if (s.synth && s.loadedFont == font) return true;
    Free(s);
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    s.settings = new_fluid_settings();
    fluid_settings_setnum(s.settings, "synth.sample-rate", Synth::kRate);
    fluid_settings_setint(s.settings, "synth.reverb.active", 0);
    fluid_settings_setint(s.settings, "synth.chorus.active", 0);
    fluid_settings_setint(s.settings, "synth.polyphony", 128);
    fluid_settings_setnum(s.settings, "synth.gain", 0.5);  // effects sit near the music's level
    s.synth = s.settings ? new_fluid_synth(s.settings) : nullptr;
    if (!s.synth || fluid_synth_sfload(s.synth, font.c_str(), 1) == FLUID_FAILED) {
        error = "FluidSynth cannot load the sound font " + font;
        Free(s);
        return false;
    }
    s.loadedFont = font;
    return true;
}

// A fresh synthesiser for one render, playing the held font: no state carries over between renders.
struct Player {
    explicit Player(SynthState& s) : holder(s.synth), synth(new_fluid_synth(s.settings)) {
        font = fluid_synth_get_sfont(holder, 0);
        if (synth && font && fluid_synth_add_sfont(synth, font) == FLUID_FAILED) font = nullptr;
    }
    ~Player() {
        if (!synth) return;
        if (font) fluid_synth_remove_sfont(synth, font);
        delete_fluid_synth(synth);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    fluid_synth_t* holder;
    fluid_synth_t* synth;
    fluid_sfont_t* font = nullptr;
};

struct Cue {
    int64_t tick;
    bool on;
    const ScoreNote* note;
};

void Pcm(const std::vector<float>& left, const std::vector<float>& right, int frames, std::vector<int16_t>& out) {
    for (int i = 0; i < frames; ++i) {
        for (float v : {left[i], right[i]})
            out.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    }
}

}  // namespace

std::optional<std::string> Synth::SoundFont() {
    SynthState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.searched) {
        s.searched = true;
        s.font = !s.forced ? FindFont() : IsFile(*s.forced) ? s.forced : std::nullopt;
        if (!s.font)
            Log::Warning("audio: no General MIDI sound font (install timgm6mb-soundfont or set HM_SOUNDFONT); "
                         "playing silently");
    }
    return s.font;
}

void Synth::OverrideSoundFont(std::optional<std::string> path) {
    SynthState& s = State();
    std::lock_guard lock(s.mutex);
    s.forced = std::move(path);
    s.searched = false;
}

bool Synth::Render(const Score& score, std::vector<int16_t>& stereo, std::string& error) {
    auto font = SoundFont();
    if (!font) {
        error = "no sound font";
        return false;
    }
    SynthState& s = State();
    std::lock_guard lock(s.mutex);
    if (!Ready(s, *font, error)) return false;
    Player player(s);
    if (!player.synth || !player.font) {
        error = "FluidSynth cannot start a synthesiser";
        return false;
    }
    fluid_synth_t* synth = player.synth;
    int fontId = fluid_sfont_get_id(player.font);
    for (const auto& v : score.voices) {
        fluid_synth_program_select(synth, v.channel, fontId, v.channel == 9 ? 128 : 0, v.program);
        fluid_synth_cc(synth, v.channel, 7, v.volume);
    }
    std::vector<Cue> cues;
    for (const auto& n : score.notes) {
        cues.push_back({n.tick, true, &n});
        cues.push_back({n.tick + n.length, false, &n});
    }
    std::stable_sort(cues.begin(), cues.end(),
                     [](auto& a, auto& b) { return a.tick != b.tick ? a.tick < b.tick : !a.on && b.on; });

    stereo.clear();
    std::vector<float> left(kBlock), right(kBlock);
    int64_t frame = 0;
    auto renderTo = [&](int64_t until) {
        while (frame < until) {
            int n = static_cast<int>(std::min<int64_t>(kBlock, until - frame));
            fluid_synth_write_float(synth, n, left.data(), 0, 1, right.data(), 0, 1);
            Pcm(left, right, n, stereo);
            frame += n;
        }
    };
    for (const auto& c : cues) {
        // Cues land on the synthesiser's block boundaries, so every render starts its notes alike.
        renderTo(std::llround(score.Seconds(c.tick) * kRate / kStep) * kStep);
        if (c.on)
            fluid_synth_noteon(synth, c.note->channel, c.note->key, c.note->velocity);
        else
            fluid_synth_noteoff(synth, c.note->channel, c.note->key);
    }
    // The tail: blocks until one is silent, at most a second.
    for (int64_t tailEnd = frame + kRate; frame < tailEnd;) {
        fluid_synth_write_float(synth, kBlock, left.data(), 0, 1, right.data(), 0, 1);
        Pcm(left, right, kBlock, stereo);
        frame += kBlock;
        float peak = 0;
        for (int i = 0; i < kBlock; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
        if (peak < kSilence) break;
    }
    return true;
}

void Synth::Reset() {
    SynthState& s = State();
    std::lock_guard lock(s.mutex);
    Free(s);
    s.searched = false;
    s.font.reset();
    s.forced.reset();
}

}  // namespace engine
