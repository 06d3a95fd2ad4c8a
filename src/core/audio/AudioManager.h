#pragma once
// Background music and sound effects by name. Each name the game plays is an entry of the sound map
// (SoundMap.h): music plays its score's MIDI file, an effect its score rendered once to samples (on
// the asset workers; PreloadEffects renders them all at boot). Effects play on a pool of sources so
// several can sound at once; at most five idle sources are kept. Clips are cached by address.
//
// Mute is applied by callers through the volumes (the save record's isMuteAudio); this class never
// reads the save record. Volumes are clamped to [0, 1] and hold for music and effects alike.
//
// A name without an entry logs one line: an effect then plays nothing, gives its source back to the
// pool and never runs its end action; music stops (silence). The latest music request wins.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/SoundMap.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class AudioManager {
public:
    static AudioManager& instance();  // made on first use; lives for the run (Reset drops it)
    // Fills the save manager's audio slots: the mute step of its Init (volumes 0 when the record
    // says muted) and the sound of money gains. Again after GameHooks::Reset.
    static void RegisterHooks();

    void PlayBgm(const std::string& path, bool isLoop);
    void PlaySound(const std::string& path, std::function<void()> func = nullptr);
    void PlaySound(const std::string& path, float pitch, std::function<void()> func);
    void SetVolume(float music, float sound);
    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);
    // Delivers the effect clip of `path` to action: from the cache inside the call, else when it has
    // loaded (a later frame); null at once when the name has no effect in the sound map.
    void GetAudioClip(const std::string& path, std::function<void(std::shared_ptr<engine::AudioClip>)> action);
    // Starts rendering every effect of the sound map on the asset workers; logs the time and memory
    // once all are in.
    void PreloadEffects();
    // The sound map's entry of `name`, or null (the map is read on first use).
    const SoundEntry* Entry(const std::string& name);

    float musicVolume = 1;
    float soundVolume = 1;
    int poolCount = 5;
    std::vector<engine::AudioSource*> unusedSoundAudioSourceList;  // idle, first idle first
    std::vector<engine::AudioSource*> usedSoundAudioSourceList;    // playing or waiting for a clip
    std::map<std::string, std::shared_ptr<engine::AudioClip>> audioClipDict;

    size_t SourceCount() const { return sources_.size(); }
    static void Reset();  // destroys the manager: sources, cache, end watches

    ~AudioManager();

private:
    AudioManager();
    engine::AudioSource* AddAudioSource();
    engine::AudioSource* UnusedToUsed();
    void UsedToUnused(engine::AudioSource* source);
    void WaitPlayEnd(engine::AudioSource* source, std::function<void()> func);
    void CheckPlayEnds();

    struct Watch {
        engine::AudioSource* source;
        std::function<void()> func;
    };
    std::vector<std::unique_ptr<engine::AudioSource>> sources_;
    std::vector<Watch> watches_;
    std::optional<SoundMap> soundMap_;
    int hookId_ = -1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // pending loads check it
};
