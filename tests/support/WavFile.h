#pragma once
// Writes small mono 16-bit PCM WAV files for the audio tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

namespace hmtest {

// `seconds` of sound at `rate` samples a second; `sample` gives each sample (silence by default).
inline void WriteWav(const std::filesystem::path& path, float seconds, int rate,
                     const std::function<int16_t(uint32_t)>& sample = nullptr) {
    auto samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(sample ? sample(i) : 0));
}

}  // namespace hmtest
