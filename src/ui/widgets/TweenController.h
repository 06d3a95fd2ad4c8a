#pragma once
// The tween library's common tweens and global controls behind uniform arguments: a target, an end
// value, a duration, an optional completion callback and an ease (sine-out by default). A layout
// places one; the last to wake publishes itself. The engine has no materials and no quaternions,
// so the material tweens and the rotation-by-quaternion forms are not offered; a look-at turns
// about z (the 2D engine's one rotation axis).

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
class Text;
}  // namespace engine

class TweenController : public engine::Component {
public:
    using CompleteCallBack = std::function<void()>;
    static constexpr engine::Ease kDefaultEase = engine::Ease::OutSine;

    static inline TweenController* instance = nullptr;

    // A private copy of `target` runs to `value`; only the callback sees the end.
    void To(float target, float value, float duration, CompleteCallBack cb = nullptr, engine::Ease e = kDefaultEase);
    void ToDouble(double target, double value, float duration, CompleteCallBack cb = nullptr,
                  engine::Ease e = kDefaultEase);
    void DoMove(engine::Transform* t, engine::Vec3 value, float duration, CompleteCallBack cb = nullptr,
                engine::Ease e = kDefaultEase);
    void DoLocalMove(engine::Transform* t, engine::Vec3 value, float duration, CompleteCallBack cb = nullptr,
                     engine::Ease e = kDefaultEase);
    void DoRotateByEuler(engine::Transform* t, engine::Vec3 value, float duration, CompleteCallBack cb = nullptr,
                         engine::Ease e = kDefaultEase);
    void DoLocalRotateByEuler(engine::Transform* t, engine::Vec3 value, float duration, CompleteCallBack cb = nullptr,
                              engine::Ease e = kDefaultEase);
    void DoLookAt(engine::Transform* t, engine::Vec3 value, float duration, CompleteCallBack cb = nullptr,
                  engine::Ease e = kDefaultEase);
    void DoScale(engine::Transform* t, engine::Vec3 value, float duration, CompleteCallBack cb = nullptr,
                 engine::Ease e = kDefaultEase);
    // Vibrato and elasticity reach the punch when given (above 0); else 10 and 1.
    void DoPunchPosition(engine::Transform* t, engine::Vec3 value, float duration, int vibrato = 0,
                         float elascity = 0, CompleteCallBack cb = nullptr, engine::Ease e = kDefaultEase);
    void DoshakePosition(engine::Transform* t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = false,
                         CompleteCallBack cb = nullptr, engine::Ease e = kDefaultEase);
    void DoTextColor(engine::Text* t, engine::Color value, float duration, CompleteCallBack cb = nullptr,
                     engine::Ease e = kDefaultEase);
    void DoTextFade(engine::Text* t, float value, float duration, CompleteCallBack cb = nullptr,
                    engine::Ease e = kDefaultEase);

    // Global controls: by target or by id.
    void Pause(const void* obj);
    void Play(const void* obj);
    void Kill(const void* obj, bool iscomplete);
    void Kill(std::string_view id, bool iscomplete);
    void KillAll(bool iscomplete);
    void Clear(bool destroy = false);
    void ClearCachedTweens() {}  // the engine keeps no pool of reusable tweens
    // The library hands out no lists of paused or playing tweens: these ask for nothing.
    void ReturnPauseTweens() const {}
    void ReturnPlayingTweens() const {}

protected:
    void Awake() override { instance = this; }
};
