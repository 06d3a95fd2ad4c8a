#pragma once
// An effect source: one clip with volume, pitch and loop, played on a mixer channel. The silent
// backend keeps the same state; a clip of known length "plays" for that long (pitch counted).
// It is a component (switching it off stops it) and also works on its own, outside any node.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetVolume(float volume);  // 0..1, applied at once when playing
    float volume() const { return volume_; }
    void SetPitch(float pitch);  // > 0; takes effect on the next Play
    float pitch() const { return pitch_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    void Play();  // restarts when already playing; nothing without a clip
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    int channel_ = -1;       // device backend
    double startedAt_ = -1;  // silent backend: real time of Play, -1 when stopped
    float playLength_ = 0;
};

}  // namespace engine
