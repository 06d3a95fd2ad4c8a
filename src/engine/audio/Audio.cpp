#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"

namespace engine {
namespace audio_detail {
DeviceState& Device() {
    static DeviceState d;
    return d;
}
}  // namespace audio_detail

namespace {

using audio_detail::Device;
constexpr int kChannels = 32;

struct PendingLoad {
    int64_t frame;
    std::shared_ptr<AudioClip> clip;
    Audio::ClipCallback done;
};

struct AudioState {
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    std::vector<PendingLoad> pending;
    int hookId = 0;
    Mix_Music* music = nullptr;
    std::string musicAddress;
    bool musicLoop = false;
    float musicVolume = 1;
    bool sdlAudioInit = false;
};

AudioState& State() {
    static AudioState s;
    return s;
}

// Length of a WAV file from its header, without an audio device; 0 for other formats.
float WavLength(const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &bytes)) return 0;
    SDL_FreeWAV(buffer);
    int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    return frame > 0 && spec.freq > 0 ? static_cast<float>(bytes / frame) / static_cast<float>(spec.freq) : 0;
}

std::shared_ptr<AudioClip> Decode(const std::string& address, const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error("audio clip not found: " + address);
        return nullptr;
    }
    if (!Device().open) return std::make_shared<AudioClip>(address, WavLength(path), nullptr);
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) {
        Log::Error("audio clip cannot be decoded: " + address + ": " + Mix_GetError());
        return nullptr;
    }
    int frame = SDL_AUDIO_BITSIZE(Device().format) / 8 * Device().channels;
    float length =
        static_cast<float>(chunk->alen / static_cast<Uint32>(frame)) / static_cast<float>(Device().frequency);
    return std::make_shared<AudioClip>(address, length, chunk);
}

void StartHook() {
    AudioState& s = State();
    if (s.hookId != 0) FrameHooks::Remove(s.hookId);
    s.hookId = FrameHooks::Add(FramePhase::EarlyUpdate, [] { Audio::Pump(); });
}

void CloseDevice() {
    AudioState& s = State();
    if (s.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(s.music);
        s.music = nullptr;
    }
    if (Device().open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (s.sdlAudioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.sdlAudioInit = false;
    Device() = {};
}

}  // namespace

AudioBackend Audio::Init(bool silent) {
    CloseDevice();
    AudioState& s = State();
    if (silent) return AudioBackend::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio, playing silently: ") + SDL_GetError());
        return AudioBackend::Silent;
    }
    s.sdlAudioInit = true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the device, playing silently: ") + Mix_GetError());
        CloseDevice();
        return AudioBackend::Silent;
    }
    auto& d = Device();
    d.open = true;
    Mix_QuerySpec(&d.frequency, &d.format, &d.channels);
    d.channelOwners.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), nullptr);
    Mix_VolumeMusic(static_cast<int>(s.musicVolume * MIX_MAX_VOLUME));
    return AudioBackend::Device;
}

AudioBackend Audio::Backend() {
    return Device().open ? AudioBackend::Device : AudioBackend::Silent;
}

void Audio::LoadClip(const std::string& address, ClipCallback done) {
    AudioState& s = State();
    std::shared_ptr<AudioClip> clip;
    if (auto it = s.clips.find(address); it != s.clips.end()) {
        clip = it->second;
    } else {
        auto path = Assets::Resolve(address);
        if (!path) {
            Log::Error("audio clip address refused: " + address);
            return;
        }
        clip = Decode(address, *path);
        if (!clip) return;
        s.clips[address] = clip;
    }
    if (s.pending.empty()) StartHook();
    s.pending.push_back({Time::frameCount(), std::move(clip), std::move(done)});
}

void Audio::Pump() {
    AudioState& s = State();
    std::vector<PendingLoad> due;
    std::erase_if(s.pending, [&](PendingLoad& p) {
        if (p.frame >= Time::frameCount()) return false;
        due.push_back(std::move(p));
        return true;
    });
    if (s.pending.empty() && s.hookId != 0) {
        FrameHooks::Remove(s.hookId);
        s.hookId = 0;
    }
    for (auto& p : due) {
        if (p.done) p.done(p.clip);  // may load more clips
    }
}

bool Audio::PlayMusic(const std::string& address, bool loop) {
    AudioState& s = State();
    auto path = Assets::Resolve(address);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        Log::Error("music not found: " + address);
        return false;
    }
    StopMusic();
    if (Device().open) {
        s.music = Mix_LoadMUS(path->string().c_str());
        if (!s.music || Mix_PlayMusic(s.music, loop ? -1 : 1) != 0) {
            Log::Error("music cannot play: " + address + ": " + Mix_GetError());
            StopMusic();
            return false;
        }
    }
    s.musicAddress = address;
    s.musicLoop = loop;
    return true;
}

void Audio::StopMusic() {
    AudioState& s = State();
    if (s.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(s.music);
        s.music = nullptr;
    }
    s.musicAddress.clear();
}

// The silent backend cannot tell when a track ends, so a started track counts as playing until stopped.
bool Audio::IsMusicPlaying() {
    AudioState& s = State();
    if (Device().open) return s.music && Mix_PlayingMusic();
    return !s.musicAddress.empty();
}

const std::string& Audio::MusicAddress() {
    return State().musicAddress;
}

void Audio::SetMusicVolume(float volume) {
    State().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (Device().open) Mix_VolumeMusic(static_cast<int>(State().musicVolume * MIX_MAX_VOLUME));
}

float Audio::MusicVolume() {
    return State().musicVolume;
}

void Audio::Reset() {
    CloseDevice();
    AudioState& s = State();
    if (s.hookId != 0) FrameHooks::Remove(s.hookId);
    s = AudioState{};
}

}  // namespace engine
