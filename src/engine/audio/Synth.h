#pragma once
// FluidSynth over a General MIDI sound font: renders a score to 16-bit stereo samples at 44100 Hz.
// The sound font comes from the system (Debian's timgm6mb-soundfont), never from the assets. One
// synthesiser is shared; renders take turns (asset workers call Render). Reverb, chorus and dither
// are off, so a score renders to the same samples every time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Score.h"

namespace engine {

class Synth {
public:
    static constexpr int kRate = 44100;
    // The sound font in use: HM_SOUNDFONT when it names a file, else Debian's General MIDI font.
    // Without one the first call logs one line and every later call returns nullopt quietly.
    static std::optional<std::string> SoundFont();
    // Tests: use `path` (an empty string: no sound font at all) instead of searching; nullopt
    // searches again.
    static void OverrideSoundFont(std::optional<std::string> path);

    // Renders the score and up to a second of its sound dying away (stops at silence). False (and
    // `error`) without a sound font or when FluidSynth fails.
    static bool Render(const Score& score, std::vector<int16_t>& stereo, std::string& error);

    static void Reset();  // frees the synthesiser; the next render loads the font again
};

}  // namespace engine
