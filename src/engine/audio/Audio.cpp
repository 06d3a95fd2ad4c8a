#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/AssetWorkers.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synth.h"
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
constexpr int kFrequency = 44100;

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
    bool musicLoading = false;  // a track is being read on a worker
    float musicVolume = 1;
    bool sdlAudioInit = false;
};

AudioState& State() {
    static AudioState s;
    return s;
}

// Counts music requests over the whole run (Reset keeps it): a load finishing for an older one is dropped.
int musicRequest = 0;

// Length of WAV bytes from their header chunks, without an audio device; 0 for other formats.
float WavLength(std::string_view b) {
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint8_t>(b[at + 1]) << 8 |
               static_cast<uint8_t>(b[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
    };
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return 0;
    uint32_t rate = 0, frameBytes = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        uint64_t size = u32(at + 4);
        at += 8;
        if (id == "fmt ") {
            if (size < 16 || at + 16 > b.size()) return 0;
            rate = u32(at + 4);
            frameBytes = static_cast<uint8_t>(b[at + 12]) | static_cast<uint8_t>(b[at + 13]) << 8;  // block align
        } else if (id == "data") {
            return rate > 0 && frameBytes > 0
                       ? static_cast<float>(size / frameBytes) / static_cast<float>(rate)
                       : 0;
        }
        at += size + (size & 1);
    }
    return 0;
}

// Set while the device is open: the workers then decode sounds into its format.
std::atomic<bool> decodeForDevice{false};

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A score renders through the synthesiser into the device's format (44100 Hz 16-bit stereo); without
// a device or a sound font it keeps only its length, and plays silently.
std::shared_ptr<const DecodedSound> RenderScore(const std::string& text, std::string& error) {
    Score score;
    if (!ParseScore(text, score, error)) return nullptr;
    auto sound = std::make_shared<DecodedSound>();
    sound->length = static_cast<float>(score.LengthSeconds());
    if (!decodeForDevice || !Synth::SoundFont()) return sound;
    std::vector<int16_t> pcm;
    if (!Synth::Render(score, pcm, error)) return nullptr;
    size_t bytes = pcm.size() * sizeof(int16_t);
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    if (!buffer) {
        error = "out of memory";
        return nullptr;
    }
    std::memcpy(buffer, pcm.data(), bytes);
    sound->chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(bytes));
    if (!sound->chunk) {
        SDL_free(buffer);
        error = std::string("cannot be played: ") + Mix_GetError();
        return nullptr;
    }
    sound->chunk->allocated = 1;  // Mix_FreeChunk frees the samples
    sound->length = audio_detail::ChunkSeconds(*sound->chunk);
    return sound;
}

// Runs on an asset worker: the length, and with a device the samples in its format.
std::shared_ptr<const DecodedSound> DecodeSound(const std::string& bytes, const std::string& address,
                                                std::string& error) {
    if (EndsWith(address, ".score")) return RenderScore(bytes, error);
    auto sound = std::make_shared<DecodedSound>();
    sound->length = WavLength(bytes);
    if (!decodeForDevice) return sound;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX)));
    sound->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!sound->chunk) {
        error = std::string("cannot be decoded: ") + Mix_GetError();
        return nullptr;
    }
    sound->length = audio_detail::ChunkSeconds(*sound->chunk);
    return sound;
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
    decodeForDevice = false;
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
    // A fixed output format (SDL converts for the device), so clips can be resampled in it.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("audio: cannot open the device, playing silently: ") + Mix_GetError());
        CloseDevice();
        return AudioBackend::Silent;
    }
    auto& d = Device();
    d.open = true;
    d.frequency = kFrequency;
    d.format = AUDIO_S16SYS;
    d.channels = 2;
    d.channelOwners.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), nullptr);
    decodeForDevice = true;
    if (auto font = Synth::SoundFont()) Mix_SetSoundFonts(font->c_str());  // logs here when there is none
    Mix_VolumeMusic(static_cast<int>(s.musicVolume * MIX_MAX_VOLUME));
    return AudioBackend::Device;
}

AudioBackend Audio::Backend() {
    return Device().open ? AudioBackend::Device : AudioBackend::Silent;
}

void Audio::LoadClip(const std::string& address, ClipCallback done) {
    AudioState& s = State();
    if (auto it = s.clips.find(address); it != s.clips.end()) {
        // Known already: still a later frame, in order with the other requests.
        if (s.pending.empty()) StartHook();
        s.pending.push_back({Time::frameCount(), it->second, std::move(done)});
        return;
    }
    Assets::RegisterKind<DecodedSound>(DecodeSound);
    Assets::Load<DecodedSound>(address, [address, done = std::move(done)](const Loaded<DecodedSound>& got) {
        AudioState& s = State();
        std::shared_ptr<AudioClip> clip;
        if (auto it = s.clips.find(address); it != s.clips.end()) {
            clip = it->second;
        } else if (got) {
            clip = std::make_shared<AudioClip>(address, Assets::Resolve(address)->string(), got.asset);
            s.clips[address] = clip;
        } else {
            Log::Warning("audio clip " + (got.missing ? std::string("not found") : got.error) + ": " + address);
        }
        if (done) done(clip);
    });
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
    s.musicAddress = address;
    s.musicLoop = loop;
    // MIDI plays through SDL_mixer's FluidSynth with the system's sound font; without one, silently.
    bool midi = EndsWith(address, ".mid");
    if (!Device().open || (midi && !Synth::SoundFont())) return true;
    // Loading reads the file (and for MIDI the sound font) on a worker; the track starts when it is
    // in, unless a later request came meanwhile. Loads run one at a time on their own lane: the
    // mixer's MIDI loader is not safe to run twice at once.
    s.musicLoading = true;
    int request = musicRequest;
    AssetWorkers::Submit("music", [file = path->string(), address, loop, request]() -> AssetWorkers::Finish {
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        std::string error = music ? "" : Mix_GetError();
        return [music, error, address, loop, request] {
            AudioState& s = State();
            if (request != musicRequest || !Device().open) {
                if (music) Mix_FreeMusic(music);
                return;
            }
            s.musicLoading = false;
            s.music = music;
            if (!music || Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
                Log::Error("music cannot play: " + address + ": " + (music ? Mix_GetError() : error));
                StopMusic();
            }
        };
    });
    return true;
}

void Audio::StopMusic() {
    AudioState& s = State();
    if (s.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(s.music);
        s.music = nullptr;
    }
    ++musicRequest;  // a track still loading is dropped when it comes in
    s.musicLoading = false;
    s.musicAddress.clear();
}

// The silent backend cannot tell when a track ends, so a started track counts as playing until stopped.
bool Audio::IsMusicPlaying() {
    AudioState& s = State();
    if (Device().open) return s.musicLoading || (s.music && Mix_PlayingMusic());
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
    AssetWorkers::WaitIdle();  // no decode into the device's format is running while it closes
    CloseDevice();
    AudioState& s = State();
    if (s.hookId != 0) FrameHooks::Remove(s.hookId);
    s = AudioState{};
}

}  // namespace engine
