/*
 * Shows and hides a marker dot, at once or with a tween. Showing pops the dot up from nothing with
 * a shake; hiding swells and fades it, and the image is disabled only when the fade completes. The
 * dot therefore still counts as shown while it is hiding, and the list of hide tweens tells the
 * two states apart.
 */
#include "ui/UIRedPoint.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

engine::Vec3 Uniform(float s) {
    return {s, s, s};
}

}  // namespace

void UIRedPoint::Awake() {
    if (auto* img = redPointImage.get()) img->SetEnabled(false);
}

bool UIRedPoint::IsShown() const {
    const engine::Image* img = redPointImage.get();
    return img && img->enabled();
}

void UIRedPoint::Show(bool playAni) {
    engine::Image* img = redPointImage.get();
    if (!img) return;
    // A dot that is already up is left alone, so repeated calls don't replay the pop. One that is
    // on its way out goes on and is restored.
    if (IsShown() && !IsHiding()) return;
    KillHide();
    img->SetEnabled(true);
    // An earlier hide leaves the alpha lowered and the scale swollen, so both are reset even
    // without animation.
    img->SetColor(engine::Color::White());
    engine::Transform* tf = transform();
    tf->SetLocalScale(Uniform(1));
    if (!playAni) return;
    // The tween callbacks hold handles that test false once the node is gone, instead of raw
    // pointers.
    engine::Handle<engine::Node> self(node());
    auto alive = [self] { return static_cast<bool>(self); };
    auto pop = engine::Tweens::To<engine::Vec3>([self] { return self ? self->transform()->localScale() : Uniform(1); },
                                                [self](const engine::Vec3& v) {
                                                    if (self) self->transform()->SetLocalScale(v);
                                                },
                                                Uniform(1), kAniSeconds);
    pop->From(Uniform(0));
    if (curve && !curve->Empty()) {
        pop->SetEase(*curve);
    } else {
        pop->SetEase(engine::Ease::OutBack);
    }
    auto shake = engine::Tweens::Shake<engine::Vec3>(
        [self] { return self ? self->transform()->localEulerAngles() : engine::Vec3{}; },
        [self](const engine::Vec3& v) {
            if (self) self->transform()->SetLocalEulerAngles(v);
        },
        engine::Vec3{0, 0, 40}, kAniSeconds, 10, 90, true);
    auto seq = engine::Tweens::NewSequence();
    seq->Append(pop).Join(shake).SetLink(alive);
    // Starts the dot at zero right away, so it doesn't stand at full size until the pop's first
    // update.
    tf->SetLocalScale(Uniform(0));
}

void UIRedPoint::Hide(bool playAni) {
    engine::Image* img = redPointImage.get();
    if (!img || !IsShown()) return;
    if (!playAni) {
        // Stops a running animated hide first, or its tweens would go on changing the disabled
        // dot.
        KillHide();
        img->SetEnabled(false);
        return;
    }
    engine::Handle<engine::Node> self(node());
    engine::Handle<engine::Image> dot(img);
    auto swell = engine::Tweens::To<engine::Vec3>(
        [self] { return self ? self->transform()->localScale() : Uniform(1); },
        [self](const engine::Vec3& v) {
            if (self) self->transform()->SetLocalScale(v);
        },
        Uniform(kHideScale), kAniSeconds);
    swell->SetLink([self] { return static_cast<bool>(self); });
    auto fade = engine::Tweens::To<float>([dot] { return dot ? dot->color().a : 0.0f; },
                                          [dot](const float& a) {
                                              if (dot) dot->SetAlpha(a);
                                          },
                                          0.0f, kAniSeconds);
    fade->SetLink([dot] { return static_cast<bool>(dot); });
    fade->OnComplete([this, dot] {
        if (dot) dot->SetEnabled(false);
        std::erase_if(hideTweens_, [](const engine::TweenPtr& t) { return !t->IsActive() || t->IsComplete(); });
    });
    hideTweens_.push_back(swell);
    hideTweens_.push_back(fade);
}

bool UIRedPoint::IsHiding() const {
    for (const auto& t : hideTweens_) {
        // Finished tweens can still be in the list, so its being non-empty is not enough.
        if (t->IsActive() && !t->IsComplete()) return true;
    }
    return false;
}

void UIRedPoint::KillHide() {
    // The list is emptied before the kills, so code reached from a kill can't change the list
    // being walked.
    auto tweens = std::move(hideTweens_);
    hideTweens_.clear();
    for (auto& t : tweens) t->Kill();
}

void UIRedPoint::OnDestroy() {
    // The fade's completion callback uses this component, so the hide tweens must not outlive it.
    KillHide();
}
