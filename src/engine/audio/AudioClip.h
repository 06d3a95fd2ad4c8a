#pragma once
// A loaded sound: its file, decoded into the device format the first time it plays on a device
// (music streams from the file instead, so a music clip is never decoded), with a cache of
// pitch-shifted copies. The silent backend only needs its length (read from WAV headers).

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string address, std::string path, float lengthSeconds);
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

private:
    struct Pitched {
        std::vector<unsigned char> samples;
        Mix_Chunk* chunk = nullptr;
    };
    bool Decode();

    std::string address_;
    std::string path_;
    float length_;
    Mix_Chunk* chunk_ = nullptr;
    bool tried_ = false;
    std::map<int, Pitched> pitched_;  // by pitch in hundredths
};

}  // namespace engine
