/*
 * Plays a clip on a mixer channel, or without a device tracks the time it would take. Play stops
 * the previous sound, then records either a channel or a start time, and IsPlaying reads whichever
 * was set. Channels are shared, so channelOwners decides whether a channel still belongs to this
 * source.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using audio_detail::Device;

int ToMixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (IsPlaying() && Device().open) Mix_Volume(channel_, ToMixVolume(volume_));
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch > 0 ? pitch : pitch_;
}

void AudioSource::Play() {
    Stop();
    if (!clip_) return;
    if (!Device().open) {
        startedAt_ = Time::realtimeSinceStartup();
        // A 3 second clip at pitch 1.5 counts as playing for 2 seconds; an unknown length of 0
        // ends at once unless looping.
        playLength_ = clip_->length() / pitch_;
        return;
    }
    Mix_Chunk* chunk = clip_->ChunkFor(pitch_);
    if (!chunk) return;
    int loops = loop_ ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {  // every channel busy: the oldest sound gives way
        int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            channel = Mix_PlayChannel(oldest, chunk, loops);
        }
    }
    if (channel < 0 || static_cast<size_t>(channel) >= Device().channelOwners.size()) return;
    Mix_Volume(channel, ToMixVolume(volume_));
    // Overwriting the entry makes a source that held this channel before report itself as stopped.
    Device().channelOwners[static_cast<size_t>(channel)] = this;
    channel_ = channel;
}

void AudioSource::Stop() {
    // IsPlaying checks ownership first, so a channel since taken by another source is not halted.
    if (IsPlaying() && Device().open) {
        Mix_HaltChannel(channel_);
        Device().channelOwners[static_cast<size_t>(channel_)] = nullptr;
    }
    channel_ = -1;
    startedAt_ = -1;
}

bool AudioSource::IsPlaying() const {
    if (channel_ >= 0) {
        const auto& owners = Device().channelOwners;
        return Device().open && static_cast<size_t>(channel_) < owners.size() &&
               owners[static_cast<size_t>(channel_)] == this && Mix_Playing(channel_);
    }
    return startedAt_ >= 0 && (loop_ || Time::realtimeSinceStartup() - startedAt_ < playLength_);
}

}  // namespace engine
