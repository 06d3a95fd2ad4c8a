/*
 * Builds a skeleton and its animation state from clip data, advances the state each frame, and
 * passes the clip on track 0 to ClipFigure for prefetching and drawing. Data and waking may come
 * in either order; whichever is second triggers the build. World skeletons also share one list of
 * enabled components, which a single render pass sorts and draws through the main camera. Canvas
 * skeletons skip that list and draw from OnDraw.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <algorithm>
#include <cmath>
#include "engine/anim/ClipFigure.h"

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/time/Time.h"

namespace engine {

// The copy starts asleep with no skeleton or state and with its own load token, so a load still
// pending on the source reaches the source alone. PlayerAwake then builds the copy from the shared
// data.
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
    // The callback holds a bare this, so the token is tested before any member is touched. It
    // expires together with the player.
    std::weak_ptr<int> alive = loadToken_;
    SkeletonData::Load(address, [this, alive, done = std::move(done)](SkeletonDataPtr d) {
        if (alive.expired()) return;
        SetSkeletonData(std::move(d));
        if (done) done();
    });
}

void SkeletonPlayer::Initialize() {
    if (!data_) return;
    // Later builds assign into the existing object, so a pointer obtained from skeleton() stays
    // valid across re-initialisation.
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
    if (!state_) return;
    if (!freeze) {
        float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        state_->Update(dt * timeScale);
    }
    // Read after Update, which may have changed what plays on track 0. A frozen player still
    // prefetches for its held clip.
    TrackEntryPtr e = state_->GetCurrent(0);
    ClipFigure::Prefetch(*data_, e.get());
}

void SkeletonPlayer::DrawFigure(Renderer& r, const Rect& dst, const Color& tint, bool flipX) const {
    if (!data_) return;
    // Before waking there is data but no state, so the figure is drawn with a null entry and the
    // plain tint.
    TrackEntryPtr e = state_ ? state_->GetCurrent(0) : nullptr;
    ClipFigure::Draw(r, dst, *data_, e.get(), skeleton_ ? skeleton_->color * tint : tint, flipX);
}

namespace {

struct WorldSkeletons {
    std::vector<SkeletonAnimation*> enabled;
    uint64_t nextSeq = 1;
    std::weak_ptr<int> passToken;  // expires when the render passes are dropped
};

WorldSkeletons& World() {
    static WorldSkeletons w;
    return w;
}

// The pass's lambda owns the token. While the pass lives, further enables add nothing, so each
// skeleton is drawn once per pass; after the passes are dropped, the next enable adds it again.
void EnsureWorldPass() {
    WorldSkeletons& w = World();
    if (!w.passToken.expired()) return;
    auto token = std::make_shared<int>(0);
    w.passToken = token;
    Render::AddPass(Render::kWorldPass + 1, [token](Renderer& r) { SkeletonAnimation::DrawWorld(r); });
}

}  // namespace

void SkeletonAnimation::OnEnable() {
    // Enabling again takes a new number, which moves the skeleton behind its equals in draw order,
    // so it is drawn over them.
    enableSeq_ = World().nextSeq++;
    World().enabled.push_back(this);
    EnsureWorldPass();
}

void SkeletonAnimation::OnDisable() {
    std::erase(World().enabled, this);
}

SkeletonAnimation::~SkeletonAnimation() {
    // The list holds bare pointers, so a destroyed component must leave it even if OnDisable did
    // not run.
    std::erase(World().enabled, this);
}

Rect SkeletonAnimation::Placement(const Camera& camera) const {
    if (!skeletonData()) return {};
    Vec3 scale = transform()->lossyScale();
    // With a camera at 50 pixels per unit and 100 here, the factor is 0.5: a 120 by 260 figure at
    // scale 1 becomes 60 by 130. Standing at screen point (400, 300), its rect starts at (370,
    // 170).
    float toScreen = camera.pixelsPerUnit() / (pixelsPerUnit > 0 ? pixelsPerUnit : 100);
    float w = skeletonData()->size.x * std::fabs(scale.x) * toScreen;
    float h = skeletonData()->size.y * std::fabs(scale.y) * toScreen;
    Vec2 at = camera.WorldToScreenPoint(transform()->position());
    return {at.x - w / 2, at.y - h, w, h};
}

std::vector<SkeletonAnimation*> SkeletonAnimation::DrawOrder() {
    auto list = World().enabled;
    std::stable_sort(list.begin(), list.end(), [](const SkeletonAnimation* a, const SkeletonAnimation* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSeq_ < b->enableSeq_;
    });
    return list;
}

void SkeletonAnimation::DrawWorld(Renderer& r) {
    Camera* cam = Camera::main();
    if (!cam) return;
    for (SkeletonAnimation* s : DrawOrder()) {
        // Masking with 31 keeps the shift inside 32 bits, so layer 33 tests the same bit as layer
        // 1.
        if (!(cam->cullingMask() & (1u << (s->node()->layer() & 31)))) continue;
        s->DrawFigure(r, s->Placement(*cam), s->color, s->transform()->lossyScale().x < 0);
    }
}

void SkeletonGraphic::OnDraw(UiDrawContext& ctx) {
    Color tint = DrawColor(ctx);
    if (tint.a <= 0 || !rectTransform()) return;
    DrawFigure(ctx.renderer, rectTransform()->ScreenRect(), tint);
}

}  // namespace engine
