#include "engine/anim/SkeletonPlayer.h"

#include "engine/anim/ClipFigure.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"

namespace engine {

SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& o)
    : startingAnimation(o.startingAnimation),
      startingLoop(o.startingLoop),
      initialSkin(o.initialSkin),
      freeze(o.freeze),
      unscaledTime(o.unscaledTime),
      timeScale(o.timeScale),
      data_(o.data_) {}

void SkeletonPlayer::SetSkeletonData(SkeletonDataPtr data) {
    data_ = std::move(data);
    if (awake_) Initialize();
}

void SkeletonPlayer::LoadSkeletonData(const std::string& address, std::function<void()> done) {
    std::weak_ptr<int> alive = loadToken_;
    SkeletonData::Load(address, [this, alive, done = std::move(done)](SkeletonDataPtr d) {
        if (alive.expired()) return;
        SetSkeletonData(std::move(d));
        if (done) done();
    });
}

void SkeletonPlayer::Initialize() {
    if (!data_) return;
    if (!skeleton_) {
        skeleton_ = std::make_unique<Skeleton>(data_);
    } else {
        *skeleton_ = Skeleton(data_);
    }
    if (!initialSkin.empty()) skeleton_->SetSkin(initialSkin);
    // The state object stays the same, so a handler that re-initialises from inside a callback is safe.
    if (!state_) {
        state_ = std::make_unique<AnimationState>(data_);
    } else {
        state_->Reinitialize(data_);
    }
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

std::string SkeletonPlayer::CurrentAnimationName() const {
    TrackEntryPtr e = state_ ? state_->GetCurrent(0) : nullptr;
    return e ? e->animationName() : std::string();
}

void SkeletonPlayer::PlayerAwake() {
    awake_ = true;
    Initialize();
}

void SkeletonPlayer::PlayerUpdate() {
    if (!state_ || freeze) return;
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    state_->Update(dt * timeScale);
}

void SkeletonPlayer::DrawFigure(Renderer& r, const RectF& dst, const Color& tint) const {
    if (!data_) return;
    ClipFigure::Draw(r, dst, *data_, state_ ? state_->ToString() : "<none>",
                     skeleton_ ? skeleton_->color * tint : tint);
}

void SkeletonGraphic::OnDraw(UiDrawContext& ctx) {
    Color tint = DrawColor(ctx);
    if (tint.a <= 0 || !rectTransform()) return;
    Rect r = rectTransform()->ScreenRect();
    DrawFigure(ctx.renderer, {r.x, r.y, r.width, r.height}, tint);
}

}  // namespace engine
