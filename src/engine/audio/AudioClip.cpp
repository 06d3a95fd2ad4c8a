/*
 * Keeps one sound's samples in the open device's format and hands out a mixer chunk for a
 * requested pitch. Samples come decoded with a shared DecodedSound, or from the file when ChunkFor
 * first needs them. A returned chunk must not outlive its clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace audio_detail {
float ChunkSeconds(const Mix_Chunk& chunk) {
    const auto& d = Device();
    // A frame holds one sample per channel: 16-bit stereo takes 4 bytes, so 176400 bytes at 44100
    // Hz last 1 second.
    auto frame = static_cast<Uint32>(SDL_AUDIO_BITSIZE(d.format) / 8 * d.channels);
    return frame == 0 || d.frequency <= 0 ? 0 : static_cast<float>(chunk.alen / frame) / static_cast<float>(d.frequency);
}
}  // namespace audio_detail

DecodedSound::~DecodedSound() {
    if (chunk) Mix_FreeChunk(chunk);
}

AudioClip::AudioClip(std::string address, std::string path, float lengthSeconds)
    : address_(std::move(address)), path_(std::move(path)), length_(lengthSeconds) {}

AudioClip::AudioClip(std::string address, std::string path, std::shared_ptr<const DecodedSound> sound)
    : address_(std::move(address)), path_(std::move(path)), length_(sound->length), sound_(std::move(sound)) {
    chunk_ = sound_->chunk;
    // A sound that came without samples leaves this false, so Decode can still read the file
    // later.
    tried_ = chunk_ != nullptr;
}

AudioClip::~AudioClip() {
    for (auto& [key, p] : pitched_) Mix_FreeChunk(p.chunk);  // does not own its samples
    // Samples that came with sound_ are freed by it; only a chunk from Decode is freed here.
    if (chunk_ && (!sound_ || chunk_ != sound_->chunk)) Mix_FreeChunk(chunk_);
}

size_t AudioClip::SampleBytes() const {
    return chunk_ ? chunk_->alen : 0;
}

bool AudioClip::Decode() {
    if (tried_) return chunk_ != nullptr;
    // Set before loading, so a failing file is read and logged only once.
    tried_ = true;
    chunk_ = Mix_LoadWAV(path_.c_str());
    if (!chunk_) {
        Log::Error("audio clip cannot be decoded: " + address_ + ": " + Mix_GetError());
        return false;
    }
    length_ = audio_detail::ChunkSeconds(*chunk_);
    return true;
}

Mix_Chunk* AudioClip::ChunkFor(float pitch) {
    if (!audio_detail::Device().open || !Decode()) return nullptr;
    int key = static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 8.0f) * 100));
    if (key == 100) return chunk_;
    if (auto it = pitched_.find(key); it != pitched_.end()) return it->second.chunk;

    // Playing samples made at rate F*p back at F shifts pitch and speed by p.
    const auto& d = audio_detail::Device();
    // Pitch 1.5 gives key 150 and a source rate of 66150 Hz at 44100, leaving two thirds of the
    // frames.
    int from = static_cast<int>(std::lround(static_cast<double>(d.frequency) * key / 100.0));
    SDL_AudioStream* stream = SDL_NewAudioStream(d.format, static_cast<Uint8>(d.channels), from, d.format,
                                                 static_cast<Uint8>(d.channels), d.frequency);
    Pitched p;
    if (stream && SDL_AudioStreamPut(stream, chunk_->abuf, static_cast<int>(chunk_->alen)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        p.samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        int got = SDL_AudioStreamGet(stream, p.samples.data(), static_cast<int>(p.samples.size()));
        p.samples.resize(static_cast<size_t>(std::max(got, 0)));
        if (!p.samples.empty())
            p.chunk = Mix_QuickLoad_RAW(p.samples.data(), static_cast<Uint32>(p.samples.size()));
    }
    if (stream) SDL_FreeAudioStream(stream);
    if (!p.chunk) {
        Log::Warning("audio: cannot change the pitch of " + address_ + "; playing it unchanged");
        return chunk_;
    }
    // Moving the vector keeps its buffer, so the chunk still points at valid samples.
    return pitched_.emplace(key, std::move(p)).first->second.chunk;
}

}  // namespace engine
