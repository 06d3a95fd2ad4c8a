#pragma once
// A loaded sound: its file, decoded into the device format by the asset workers when it loads with a
// device open (else the first time it plays on one), with a cache of pitch-shifted copies. Music
// streams from the file instead. The silent backend only needs its length (read from WAV headers).

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound file as the asset workers deliver it: its length and, with a device open, its samples.
struct DecodedSound {
    DecodedSound() = default;
    DecodedSound(const DecodedSound&) = delete;
    DecodedSound& operator=(const DecodedSound&) = delete;
    ~DecodedSound();
    Mix_Chunk* chunk = nullptr;  // owned; null on the silent backend
    float length = 0;            // seconds; 0 while unknown (MP3/OGG without a device)
};

class AudioClip {
public:
    AudioClip(std::string address, std::string path, float lengthSeconds);
    AudioClip(std::string address, std::string path, std::shared_ptr<const DecodedSound> sound);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& address() const { return address_; }
    const std::string& path() const { return path_; }
    float length() const { return length_; }  // seconds; 0 while unknown (MP3/OGG before decoding)

    // The samples to play at `pitch` (pitch and speed change together), or null without a device or
    // when the file cannot be decoded. Pitch 1 is the clip itself; others are resampled once through
    // SDL_AudioStream and cached, in steps of 0.01.
    Mix_Chunk* ChunkFor(float pitch);
    size_t CachedPitchCount() const { return pitched_.size(); }
    size_t SampleBytes() const;  // of the decoded samples; 0 before decoding or without a device

private:
    struct Pitched {
        std::vector<unsigned char> samples;
        Mix_Chunk* chunk = nullptr;
    };
    bool Decode();

    std::string address_;
    std::string path_;
    float length_;
    std::shared_ptr<const DecodedSound> sound_;  // owns chunk_ when it came decoded
    Mix_Chunk* chunk_ = nullptr;
    bool tried_ = false;
    std::map<int, Pitched> pitched_;  // by pitch in hundredths
};

}  // namespace engine
