#pragma once
// Audio output on SDL2_mixer: the device, background music and clip loading by address.
// Opening the device may fail (no sound card, CI); the engine then uses a silent backend that keeps
// the same behaviour without output, and headless runs ask for it directly. Never fatal.
//
// Clips (MP3, OGG, WAV) load by address; the callback runs on the main thread in a later frame (the
// EarlyUpdate hook). Clips are cached and never released. A missing or refused clip logs one line
// and calls back with null, so the caller can report it and stay silent.

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class AudioBackend { Device, Silent };

class Audio {
public:
    // Opens the device unless `silent`; falls back to the silent backend when it cannot. Returns
    // the backend in use. Until Init the silent backend is in use.
    static AudioBackend Init(bool silent);
    static AudioBackend Backend();
    static bool IsSilent() { return Backend() == AudioBackend::Silent; }

    using ClipCallback = std::function<void(std::shared_ptr<AudioClip>)>;
    static void LoadClip(const std::string& address, ClipCallback done);
    static void Pump();  // completes due loads (the frame hook calls it)

    // Music streams from its file; one track at a time. Volume is 0..1.
    static bool PlayMusic(const std::string& address, bool loop);
    static bool PlayMusic(const AudioClip& clip, bool loop) { return PlayMusic(clip.address(), loop); }
    static void StopMusic();
    static bool IsMusicPlaying();
    static const std::string& MusicAddress();  // "" when none
    static void SetMusicVolume(float volume);
    static float MusicVolume();

    static void Reset();  // stops everything, closes the device, drops the caches; silent again
};

}  // namespace engine
