/*
 * Each starting method builds one tween for a transform, a text or a plain number and passes it to
 * Finish for the callback and the ease. With a null transform or text nothing starts, so the
 * callback is not called either. No tween is returned; Pause, Play and Kill forward an object or
 * id to the tween engine instead. The number tweens run on a private copy, so what the caller
 * notices of them is the completion.
 */
#include "ui/widgets/TweenController.h"

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"

namespace {

// An empty callback is not attached. The tween is used only during this call, so callers can pass
// a dereferenced temporary.
void Finish(engine::Tween& t, TweenController::CompleteCallBack cb, engine::Ease e) {
    if (cb) t.OnComplete(std::move(cb));
    t.SetEase(e);
}

}  // namespace

void TweenController::To(float target, float value, float duration, CompleteCallBack cb, engine::Ease e) {
    // Both lambdas share the box, which keeps the value alive after this method returns. The
    // target came by value, so the caller's own variable does not change.
    auto box = std::make_shared<float>(target);
    auto t = engine::Tweens::To<float>([box] { return *box; }, [box](const float& v) { *box = v; }, value, duration);
    Finish(*t, std::move(cb), e);
}

void TweenController::ToDouble(double target, double value, float duration, CompleteCallBack cb, engine::Ease e) {
    auto box = std::make_shared<double>(target);
    double from = target;
    // The tween itself runs a float from 0 to 1 and the value is blended in double: from 10 to 20,
    // a fraction of 0.25 stores 12.5.
    auto t = engine::Tweens::Float(0, 1, duration, [box, from, value](float f) { *box = from + (value - from) * f; });
    Finish(*t, std::move(cb), e);
}

void TweenController::DoMove(engine::Transform* t, engine::Vec3 v, float d, CompleteCallBack cb, engine::Ease e) {
    if (t) Finish(*engine::NodeTweens::Move(t, v, d), std::move(cb), e);
}

void TweenController::DoLocalMove(engine::Transform* t, engine::Vec3 v, float d, CompleteCallBack cb, engine::Ease e) {
    if (t) Finish(*engine::NodeTweens::MoveLocal(t, v, d), std::move(cb), e);
}

void TweenController::DoRotateByEuler(engine::Transform* t, engine::Vec3 v, float d, CompleteCallBack cb,
                                      engine::Ease e) {
    if (t) Finish(*engine::NodeTweens::Rotate(t, v, d), std::move(cb), e);
}

void TweenController::DoLocalRotateByEuler(engine::Transform* t, engine::Vec3 v, float d, CompleteCallBack cb,
                                           engine::Ease e) {
    if (t) Finish(*engine::NodeTweens::RotateLocal(t, v, d), std::move(cb), e);
}

// Turns z so that the node's up axis points at the world point.
void TweenController::DoLookAt(engine::Transform* t, engine::Vec3 v, float d, CompleteCallBack cb, engine::Ease e) {
    if (!t) return;
    engine::Vec3 p = t->position();
    // atan2 measures from the x axis while up lies at 90 degrees, hence the subtraction: a point
    // straight above gives 0, one to the right gives -90. A point at the node's own position also
    // gives -90.
    float z = std::atan2(v.y - p.y, v.x - p.x) * 180 / 3.14159265f - 90;
    engine::Vec3 euler = t->eulerAngles();
    // The angles are worked out once, at the call, so the turn does not follow a node or target
    // that moves meanwhile.
    Finish(*engine::NodeTweens::Rotate(t, {euler.x, euler.y, z}, d), std::move(cb), e);
}

void TweenController::DoScale(engine::Transform* t, engine::Vec3 v, float d, CompleteCallBack cb, engine::Ease e) {
    if (t) Finish(*engine::NodeTweens::Scale(t, v, d), std::move(cb), e);
}

void TweenController::DoPunchPosition(engine::Transform* t, engine::Vec3 v, float d, int vibrato, float elascity,
                                      CompleteCallBack cb, engine::Ease e) {
    if (!t) return;
    // Zero or less selects the defaults: vibrato 0 with elascity 0.5 runs as 10 and 0.5, and an
    // elascity of 0 cannot be asked for.
    auto tw = engine::NodeTweens::PunchPosition(t, v, d, vibrato > 0 ? vibrato : 10, elascity > 0 ? elascity : 1);
    Finish(*tw, std::move(cb), e);
}

void TweenController::DoshakePosition(engine::Transform* t, float d, float strength, int vibrato, float randomness,
                                      bool snapping, bool fadeOut, CompleteCallBack cb, engine::Ease e) {
    if (!t) return;
    // One strength serves all three axes. Unlike in DoPunchPosition, vibrato goes through
    // unchanged, with no default for zero.
    auto tw = engine::NodeTweens::ShakePosition(t, d, {strength, strength, strength}, vibrato, randomness, snapping,
                                                fadeOut);
    Finish(*tw, std::move(cb), e);
}

void TweenController::DoTextColor(engine::Text* t, engine::Color v, float d, CompleteCallBack cb, engine::Ease e) {
    if (t) Finish(*engine::UiTweens::ColorTo(t, v, d), std::move(cb), e);
}

void TweenController::DoTextFade(engine::Text* t, float v, float d, CompleteCallBack cb, engine::Ease e) {
    if (t) Finish(*engine::UiTweens::Fade(t, v, d), std::move(cb), e);
}

void TweenController::Pause(const void* obj) {
    engine::Tweens::Pause(obj);
}

void TweenController::Play(const void* obj) {
    engine::Tweens::Play(obj);
}

void TweenController::Kill(const void* obj, bool iscomplete) {
    engine::Tweens::Kill(obj, iscomplete);
}

// Pass an explicit string_view: between these two overloads a bare string literal picks the object
// one, because its conversion to const void* ranks higher.
void TweenController::Kill(std::string_view id, bool iscomplete) {
    engine::Tweens::Kill(id, iscomplete);
}

void TweenController::KillAll(bool iscomplete) {
    engine::Tweens::KillAll(iscomplete);
}

// Acts on the tween engine as a whole, not on one object or id, whatever the argument is.
void TweenController::Clear(bool) {
    engine::Tweens::Reset();
}

