#pragma once
// Background music and sound effects by name. Names are files under the audio folder without the
// ".mp3" extension ("auto_Bgm", "auto_reward"). Effects play on a pool of sources so several can
// sound at once; at most five idle sources are kept. Clips are cached by address for the run.
//
// Mute is applied by callers through the volumes (the save record's isMuteAudio); this class never
// reads the save record. Volumes are clamped to [0, 1].
//
// A missing clip logs one line: an effect then plays nothing, gives its source back to the pool and
// never runs its end action; music stops (silence). The latest music request wins.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class AudioManager {
public:
    static constexpr const char* kAudioFolder = "Assets/AddressableAsset/Audio/";
    static constexpr const char* kFileType = ".mp3";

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
    // Delivers the clip of `path` to action: from the cache inside the call, else when it has
    // loaded (a later frame); null at once when the clip does not exist.
    void GetAudioClip(const std::string& path, std::function<void(std::shared_ptr<engine::AudioClip>)> action,
                      const std::string& fileType = kFileType);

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
    int hookId_ = -1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // pending loads check it
};
