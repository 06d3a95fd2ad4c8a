/*
 * Builds the sub-sequences that show sprites, play a clip or insert a preset. Fields reads
 * addresses, Prepare starts the loads, and the load callbacks fill `sprites` and `clip`.
 * DoAnimation copies whatever has arrived by then into its own callbacks, so an asset that lands
 * after the chain is built is first used by the next build.
 */
#include "ui/uiec/UIECMediaSteps.h"

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteAssets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace UIEC {

void AnimatedImage::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    f.Field("FPS", FPS);
    f.Field("resetToOriginal", resetToOriginal);
    f.Field("sprites", spriteAddresses);
    if (FPS > 1000) f.Fail("field 'FPS': at most 1000");
}

void AnimatedImage::Prepare() {
    // Sizing the list first gives each load a fixed slot, so the sprites keep the order of their
    // addresses whichever load ends first. A slot still waiting is null and takes up its frame all
    // the same.
    sprites.assign(spriteAddresses.size(), nullptr);
    std::weak_ptr<UIECDescriptor> weak = weak_from_this();
    for (size_t i = 0; i < spriteAddresses.size(); ++i) {
        engine::SpriteAssets::Load(spriteAddresses[i], [weak, i](std::shared_ptr<const engine::Sprite> s) {
            // The step may be gone when the load ends, and a later Prepare may have shortened the
            // list; either way the sprite is dropped.
            auto self = std::static_pointer_cast<AnimatedImage>(weak.lock());
            if (self && i < self->sprites.size()) self->sprites[i] = std::move(s);
        });
    }
}

engine::SequencePtr AnimatedImage::DoAnimation(engine::Node* target) {
    auto* image = target->GetComponent<engine::Image>();
    if (!image || sprites.empty()) return Wrap(nullptr);
    engine::Handle<engine::Component> alive(image);
    auto show = [image, alive](std::shared_ptr<const engine::Sprite> s) {
        return [image, alive, s] {
            if (alive) image->SetSprite(s);
        };
    };
    auto seq = engine::Tweens::NewSequence();
    for (const auto& s : sprites) {
        seq->AppendCallback(show(s));
        // The last sprite gets its interval too: three sprites at 60 FPS take 3/60 = 0.05 s, and
        // only then does the original return.
        if (FPS > 0) seq->AppendInterval(1.0f / FPS);
    }
    if (resetToOriginal) seq->AppendCallback(show(image->sprite()));
    return seq;
}

void PlayAudio::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    f.Field("clip", clipAddress);
}

void PlayAudio::Prepare() {
    if (clipAddress.empty()) return;
    std::weak_ptr<UIECDescriptor> weak = weak_from_this();
    engine::Audio::LoadClip(clipAddress, [weak](std::shared_ptr<engine::AudioClip> c) {
        if (auto self = std::static_pointer_cast<PlayAudio>(weak.lock())) self->clip = std::move(c);
    });
}

engine::SequencePtr PlayAudio::DoAnimation(engine::Node* target) {
    if (!source) {
        auto* s = target->GetComponent<engine::AudioSource>();
        source = s ? s : target->AddComponent<engine::AudioSource>();
    }
    // The callback holds its own handle and clip instead of `this`, so it does not depend on the
    // step still existing when it runs.
    engine::Handle<engine::AudioSource> src = source;
    auto clipNow = clip;
    return Instant([src, clipNow] {
        if (!src || !clipNow) return;
        src->SetClip(clipNow);
        src->SetLoop(false);
        src->Play();
    });
}

void Preset::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    static constexpr const char* kNames[] = {"OneByOne", "Parallel"};
    f.Enum("type", type, kNames);
    // Reading fills a new preset, so other steps that share the old one keep their list.
    if (f.Reading() && f.Has("preset")) preset = std::make_shared<UIECPreset>();
    if (preset) f.Field("preset", preset->animations);
}

engine::SequencePtr Preset::DoAnimation(engine::Node* target) {
    auto seq = engine::Tweens::NewSequence();
    if (!preset) return seq;
    auto sub = preset->DoPreset(target);
    if (type == PresetRunType::Parallel) {
        seq->Join(sub);
    } else {
        seq->Append(sub);
    }
    return seq;
}

}  // namespace UIEC
