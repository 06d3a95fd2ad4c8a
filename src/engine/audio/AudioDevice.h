#pragma once
// Shared state of the audio files: the open device's format and which source owns each channel.
// Internal to src/engine/audio.

#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace engine::audio_detail {

struct DeviceState {
    bool open = false;
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    std::vector<const void*> channelOwners;  // the source that last started each mixer channel
};

DeviceState& Device();

// Seconds of samples in the open device's format.
float ChunkSeconds(const Mix_Chunk& chunk);

}  // namespace engine::audio_detail
