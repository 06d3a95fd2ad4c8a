#include "core/audio/AudioManager.h"

#include <algorithm>
#include <filesystem>

#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"

namespace {

// A plain pointer: the manager is not destroyed at exit, after the engine services it calls into.
AudioManager*& Slot() {
    static AudioManager* manager = nullptr;
    return manager;
}

bool ClipExists(const std::string& address) {
    auto file = engine::Assets::Resolve(address);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

void LogMissing(const std::string& path) {
    engine::Log::Error("音频在Resource中不存在,请检查音频资源--path---" + path);
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

AudioManager& AudioManager::instance() {
    if (!Slot()) Slot() = new AudioManager();
    return *Slot();
}

void AudioManager::Reset() {
    delete Slot();
    Slot() = nullptr;
}

void AudioManager::RegisterHooks() {
    GameHooks::SetInit(InitSlot::AudioMute, [] {
        if (PlayerPrefsManager::userData.isMuteAudio) instance().SetVolume(0, 0);
    });
    GameHooks::SetSoundPlayer([](const std::string& name) { instance().PlaySound(name); });
}

AudioManager::AudioManager() {
    hookId_ = engine::FrameHooks::Add(engine::FramePhase::Update, [this] { CheckPlayEnds(); });
}

AudioManager::~AudioManager() {
    if (hookId_ >= 0) engine::FrameHooks::Remove(hookId_);
    engine::Audio::StopMusic();
}

void AudioManager::GetAudioClip(const std::string& path,
                                std::function<void(std::shared_ptr<engine::AudioClip>)> action,
                                const std::string& fileType) {
    std::string address = kAudioFolder + path + fileType;
    if (auto it = audioClipDict.find(address); it != audioClipDict.end()) {
        action(it->second);
        return;
    }
    if (!ClipExists(address)) {
        LogMissing(path);
        action(nullptr);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    engine::Audio::LoadClip(address, [this, alive, address, action = std::move(action)](auto clip) {
        if (alive.expired()) return;  // the manager was reset meanwhile
        audioClipDict.emplace(address, clip);
        action(clip);
    });
}

void AudioManager::PlayBgm(const std::string& path, bool isLoop) {
    std::string address = kAudioFolder + path + kFileType;
    if (!ClipExists(address)) {
        LogMissing(path);
        engine::Audio::StopMusic();
        return;
    }
    // Music streams from its file, so it starts inside the call and the latest request wins.
    engine::Audio::SetMusicVolume(musicVolume);
    engine::Audio::PlayMusic(address, isLoop);
}

void AudioManager::PlaySound(const std::string& path, std::function<void()> func) {
    PlaySound(path, 1.0f, std::move(func));
}

void AudioManager::PlaySound(const std::string& path, float pitch, std::function<void()> func) {
    engine::AudioSource* source = UnusedToUsed();
    std::weak_ptr<bool> alive = alive_;
    GetAudioClip(path, [this, alive, source, pitch, func = std::move(func)](auto clip) {
        if (alive.expired()) return;
        if (!clip) {
            UsedToUnused(source);  // nothing plays; the source is not lost
            return;
        }
        source->SetClip(clip);
        source->SetVolume(soundVolume);
        source->SetLoop(false);
        source->SetPitch(pitch);
        source->Play();
        WaitPlayEnd(source, func);
    });
}

void AudioManager::SetVolume(float music, float sound) {
    ChangeMusicVolume(music);
    ChangeSoundVolume(sound);
}

void AudioManager::ChangeMusicVolume(float volume) {
    musicVolume = Clamp01(volume);
    engine::Audio::SetMusicVolume(musicVolume);
}

void AudioManager::ChangeSoundVolume(float volume) {
    soundVolume = Clamp01(volume);
    for (auto* s : unusedSoundAudioSourceList) s->SetVolume(soundVolume);
    for (auto* s : usedSoundAudioSourceList) s->SetVolume(soundVolume);
}

engine::AudioSource* AudioManager::AddAudioSource() {
    sources_.push_back(std::make_unique<engine::AudioSource>());
    sources_.back()->SetVolume(soundVolume);
    return sources_.back().get();
}

engine::AudioSource* AudioManager::UnusedToUsed() {
    if (unusedSoundAudioSourceList.empty()) unusedSoundAudioSourceList.push_back(AddAudioSource());
    engine::AudioSource* source = unusedSoundAudioSourceList.front();
    unusedSoundAudioSourceList.erase(unusedSoundAudioSourceList.begin());
    usedSoundAudioSourceList.push_back(source);
    return source;
}

void AudioManager::UsedToUnused(engine::AudioSource* source) {
    std::erase(usedSoundAudioSourceList, source);
    if (static_cast<int>(unusedSoundAudioSourceList.size()) >= poolCount) {
        std::erase_if(sources_, [source](const auto& s) { return s.get() == source; });
        return;
    }
    if (std::find(unusedSoundAudioSourceList.begin(), unusedSoundAudioSourceList.end(), source) ==
        unusedSoundAudioSourceList.end())
        unusedSoundAudioSourceList.push_back(source);
}

void AudioManager::WaitPlayEnd(engine::AudioSource* source, std::function<void()> func) {
    watches_.push_back({source, std::move(func)});
}

void AudioManager::CheckPlayEnds() {
    std::vector<Watch> ended;
    std::erase_if(watches_, [&](Watch& w) {
        if (w.source->IsPlaying()) return false;
        ended.push_back(std::move(w));
        return true;
    });
    std::weak_ptr<bool> alive = alive_;
    for (auto& w : ended) {
        if (alive.expired()) return;
        UsedToUnused(w.source);
        if (w.func) w.func();  // may play more sounds
    }
}
