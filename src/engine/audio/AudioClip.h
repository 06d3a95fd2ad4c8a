#pragma once
// A loaded sound. On the device backend it holds the decoded samples in the device format and a
// cache of pitch-shifted copies; on the silent backend only its length (known for WAV files).

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string address, float lengthSeconds, Mix_Chunk* chunk);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& address() const { return address_; }
    float length() const { return length_; }  // seconds; 0 when unknown (silent MP3/OGG)

    // The samples to play at `pitch` (pitch and speed change together). Pitch 1 is the clip itself;
    // others are resampled once through SDL_AudioStream and cached, in steps of 0.01.
    Mix_Chunk* ChunkFor(float pitch);
    size_t CachedPitchCount() const { return pitched_.size(); }

private:
    struct Pitched {
        std::vector<unsigned char> samples;
        Mix_Chunk* chunk = nullptr;
    };
    std::string address_;
    float length_;
    Mix_Chunk* chunk_;
    std::map<int, Pitched> pitched_;  // by pitch in hundredths
};

}  // namespace engine
