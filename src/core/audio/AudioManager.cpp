/*
 * Plays music and effects by name through one manager made on demand. A name is looked up in the
 * sound map; music goes straight to the engine, while an effect takes a source from the idle list,
 * waits for its clip and is then watched until it ends. The frame hook finds ended sources, gives
 * them back and runs their end actions. Loads finish later, so their callbacks test alive_ before
 * they touch the manager.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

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

// The shipped sound map, read when first needed; a bad map logs its fault and maps nothing.
SoundMap ReadSoundMap() {
    SoundMap map;
    auto file = engine::Assets::Resolve(SoundMap::kAddress);
    // An address that does not resolve becomes an empty path, which fails to open, so both cases
    // end in the same error below.
    std::ifstream in(file ? *file : std::filesystem::path{}, std::ios::binary);
    if (!in) {
        engine::Log::Error(std::string("audio: no sound map at ") + SoundMap::kAddress);
        return map;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!SoundMap::Parse(text.str(), map.entries, error)) {
        engine::Log::Error(std::string("audio: ") + SoundMap::kAddress + ": " + error);
        // Parse keeps the lines it read before the bad one; clearing them avoids a half-filled
        // map.
        map.entries.clear();
    }
    return map;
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
        // Muting only sets the volumes to 0; the effects are preloaded either way, so they are
        // ready when the volume is raised.
        if (PlayerPrefsManager::userData.isMuteAudio) instance().SetVolume(0, 0);
        instance().PreloadEffects();
    });
    GameHooks::SetSoundPlayer([](const std::string& name) { instance().PlaySound(name); });
}

AudioManager::AudioManager() {
    hookId_ = engine::FrameHooks::Add(engine::FramePhase::Update, [this] { CheckPlayEnds(); });
}

AudioManager::~AudioManager() {
    // The hook's lambda holds this, so it must go before the object does.
    if (hookId_ >= 0) engine::FrameHooks::Remove(hookId_);
    engine::Audio::StopMusic();
}

const SoundEntry* AudioManager::Entry(const std::string& name) {
    // Read once: after a failed read the empty map stays, and the file is not tried again. Entries
    // do not change afterwards, so the pointers returned stay valid until Reset.
    if (!soundMap_) soundMap_ = ReadSoundMap();
    auto it = soundMap_->entries.find(name);
    return it == soundMap_->entries.end() ? nullptr : &it->second;
}

void AudioManager::GetAudioClip(const std::string& path,
                                std::function<void(std::shared_ptr<engine::AudioClip>)> action) {
    const SoundEntry* entry = Entry(path);
    // A music entry is refused as well, because its address is a MIDI file and not a score to
    // render.
    if (!entry || entry->music) {
        LogMissing(path);
        action(nullptr);
        return;
    }
    std::string address = SoundMap::Address(*entry);
    if (auto it = audioClipDict.find(address); it != audioClipDict.end()) {
        action(it->second);
        return;
    }
    // The load may end after Reset. The weak pointer expires with the manager's alive_, so the
    // callback can tell without touching this.
    std::weak_ptr<bool> alive = alive_;
    engine::Audio::LoadClip(address, [this, alive, address, action = std::move(action)](auto clip) {
        if (alive.expired()) return;  // the manager was reset meanwhile
        // Two requests made before the first load ends both load the clip. emplace keeps the first
        // one cached, and each caller still gets a clip. A failed load is not cached, so the next
        // request tries again.
        if (clip) audioClipDict.emplace(address, clip);
        action(clip);
    });
}

void AudioManager::PreloadEffects() {
    if (!soundMap_) soundMap_ = ReadSoundMap();
    struct Tally {
        size_t left = 0;
        size_t count = 0;
        size_t bytes = 0;
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    };
    auto tally = std::make_shared<Tally>();
    // Names that share a score share an address too, so one name per score is enough to load each
    // clip once.
    std::map<std::string, std::string> names;  // one name for each effect score
    for (const auto& [name, entry] : soundMap_->entries)
        if (!entry.music) names.emplace(entry.score, name);
    // Set in full before the loop, because a cached clip calls back inside GetAudioClip. Counting
    // up along the way could reach zero early and log too soon.
    tally->left = tally->count = names.size();
    for (const auto& [score, name] : names) {
        GetAudioClip(name, [tally](const std::shared_ptr<engine::AudioClip>& clip) {
            if (clip) tally->bytes += clip->SampleBytes();
            // A failed clip counts down too, so the summary is logged even when some effects did
            // not load.
            if (--tally->left > 0) return;
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                            tally->start).count();
            engine::Log::Info("audio: " + std::to_string(tally->count) + " effects ready in " + std::to_string(ms) +
                              " ms, " + std::to_string(tally->bytes / 1024) + " KB of samples");
        });
    }
}

void AudioManager::PlayBgm(const std::string& path, bool isLoop) {
    const SoundEntry* entry = Entry(path);
    if (!entry || !entry->music) {
        LogMissing(path);
        engine::Audio::StopMusic();
        return;
    }
    // Music streams from its file, so it starts inside the call and the latest request wins.
    engine::Audio::SetMusicVolume(musicVolume);
    engine::Audio::PlayMusic(SoundMap::Address(*entry), isLoop);
}

void AudioManager::PlaySound(const std::string& path, std::function<void()> func) {
    PlaySound(path, 1.0f, std::move(func));
}

void AudioManager::PlaySound(const std::string& path, float pitch, std::function<void()> func) {
    // The source is taken before the clip arrives and stays in the used list meanwhile, so a
    // second sound requested during the load gets another source.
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
        // The watch starts only after Play; a source still waiting for its clip is not playing and
        // would be taken for ended.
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
    // Both lists are updated, so sounds already playing change at once.
    for (auto* s : unusedSoundAudioSourceList) s->SetVolume(soundVolume);
    for (auto* s : usedSoundAudioSourceList) s->SetVolume(soundVolume);
}

engine::AudioSource* AudioManager::AddAudioSource() {
    sources_.push_back(std::make_unique<engine::AudioSource>());
    sources_.back()->SetVolume(soundVolume);
    return sources_.back().get();
}

engine::AudioSource* AudioManager::UnusedToUsed() {
    // A new source is made only when none is idle, so the number playing at once has no upper
    // limit here.
    if (unusedSoundAudioSourceList.empty()) unusedSoundAudioSourceList.push_back(AddAudioSource());
    engine::AudioSource* source = unusedSoundAudioSourceList.front();
    unusedSoundAudioSourceList.erase(unusedSoundAudioSourceList.begin());
    usedSoundAudioSourceList.push_back(source);
    return source;
}

void AudioManager::UsedToUnused(engine::AudioSource* source) {
    std::erase(usedSoundAudioSourceList, source);
    // The limit applies to idle sources, not to playing ones. With poolCount 5, seven sounds at
    // once use seven sources; as they end, five are kept and the last two are destroyed, since
    // sources_ owns them.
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
    // Ended watches are moved out before any action runs. An action may play a cached sound, which
    // adds to watches_ inside the call and would upset this pass over it.
    std::erase_if(watches_, [&](Watch& w) {
        if (w.source->IsPlaying()) return false;
        ended.push_back(std::move(w));
        return true;
    });
    std::weak_ptr<bool> alive = alive_;
    for (auto& w : ended) {
        // An end action may call Reset. The remaining watches are then dropped, as their sources
        // went with the manager.
        if (alive.expired()) return;
        // Given back before the action runs, so a sound started there can reuse the source. The
        // pointer must not be used after this, as a full pool destroys it.
        UsedToUnused(w.source);
        if (w.func) w.func();  // may play more sounds
    }
}
