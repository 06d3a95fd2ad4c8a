/*
 * Shows and hides a dot by enabling its image, with optional tweens. The running hide tweens are
 * kept in hideTweens_, which lets Show cancel them, an immediate Hide replace them and OnDestroy
 * stop them before their callback can use a destroyed component.
 */
#include "ui/widgets/UIRedPoint.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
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
    if (IsShown() && !IsHiding()) return;
    // Must come before the reset: a fade left running would go on lowering the alpha and then
    // disable the image again.
    KillHide();
    img->SetEnabled(true);
    // A finished hide leaves the image transparent and the scale at 1.3, so both are restored even
    // without animation.
    img->SetColor(engine::Color::White());
    engine::Transform* tf = transform();
    tf->SetLocalScale(Uniform(1));
    if (!playAni) return;
    auto pop = engine::NodeTweens::Scale(tf, 1.0f, kAniSeconds);
    pop->From(Uniform(0));
    if (curve && !curve->Empty()) {
        pop->SetEase(*curve);
    } else {
        pop->SetEase(engine::Ease::OutBack);
    }
    auto shake = engine::NodeTweens::ShakeRotation(tf, kAniSeconds, {0, 0, 40}, 10, 90, true);
    auto seq = engine::Tweens::NewSequence();
    seq->Append(pop).Join(shake);
    engine::Handle<engine::Node> self(node());
    seq->SetLink([self] { return static_cast<bool>(self); });
    // The scale was set to 1 above; starting from 0 keeps the full-size dot from showing before
    // the pop's first update.
    tf->SetLocalScale(Uniform(0));
}

void UIRedPoint::Hide(bool playAni) {
    engine::Image* img = redPointImage.get();
    if (!img || !IsShown()) return;
    if (!playAni) {
        KillHide();
        img->SetEnabled(false);
        return;
    }
    engine::Handle<engine::Image> dot(img);
    auto swell = engine::NodeTweens::Scale(transform(), kHideScale, kAniSeconds);
    auto fade = engine::UiTweens::Fade(img, 0.0f, kAniSeconds);
    // The handle covers an image destroyed before the fade ends.
    fade->OnComplete([this, dot] {
        if (dot) dot->SetEnabled(false);
        std::erase_if(hideTweens_,
                      [](const engine::TweenPtr& t) { return !t->IsActive() || t->IsComplete(); });
    });
    hideTweens_.push_back(swell);
    hideTweens_.push_back(fade);
}

bool UIRedPoint::IsHiding() const {
    for (const auto& t : hideTweens_) {
        if (t->IsActive() && !t->IsComplete()) return true;
    }
    return false;
}

void UIRedPoint::KillHide() {
    // Moved to a local first, so a callback that edits hideTweens_ cannot disturb this loop.
    auto tweens = std::move(hideTweens_);
    hideTweens_.clear();
    for (auto& t : tweens) t->Kill();
}

void UIRedPoint::OnDestroy() {
    KillHide();
}
