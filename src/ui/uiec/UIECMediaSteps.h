#pragma once
// Frame-by-frame image animation, a one-shot sound, and the insertion of a preset's chain.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "ui/uiec/UIECPreset.h"
#include "ui/uiec/UIECTweenStep.h"

namespace UIEC {

// Sets the target image's sprite to each of `sprites` in turn, 1/FPS seconds apart (all at once when
// FPS is not above 0), then, with resetToOriginal, back to the sprite it had when the chain was
// built. Descriptions name the sprites by address (`spriteAddresses`); they load in the background.
class AnimatedImage : public UIECAnimation {
public:
    UIEC_KIND(AnimatedImage)
    float FPS = 60;
    bool resetToOriginal = false;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    std::vector<std::string> spriteAddresses;
    float evaluteDuration = std::numeric_limits<float>::infinity();  // for display only

    void EvaluateDuration() { evaluteDuration = FPS > 0 ? static_cast<float>(sprites.size()) / FPS : 0; }
    void Fields(UIECFields& f) override;
    void Prepare() override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// Plays `clip` once on `source`; without a source the step takes the target's (adding one when it
// has none) and keeps it for all later runs. Descriptions name the clip by address.
class PlayAudio : public UIECAnimation {
public:
    UIEC_KIND(PlayAudio)
    std::shared_ptr<engine::AudioClip> clip;
    std::string clipAddress;
    engine::Handle<engine::AudioSource> source;

    void Fields(UIECFields& f) override;
    void Prepare() override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// The preset's chain built for the target, placed whole at time 0 of the step's sub-sequence; the
// preset's steps keep their own run types and re-targeting.
class Preset : public UIECAnimation {
public:
    UIEC_KIND(Preset)
    enum class PresetRunType { OneByOne = 0, Parallel = 1 };
    std::shared_ptr<UIECPreset> preset;
    PresetRunType type = PresetRunType::OneByOne;

    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

}  // namespace UIEC
