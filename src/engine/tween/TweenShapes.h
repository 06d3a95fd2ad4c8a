#pragma once
// Shapes for tweens of positions, rotations and scales: rotation by mode, punches and shakes (a
// chain of offsets from the start value, each leg eased on its own), and jump arcs. Written for any
// value type with float x, y (and z) fields.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/TweenValue.h"

namespace engine {

// How a rotation tween reads its end angles: Fast takes the shortest way (never more than 180 degrees
// per axis); FastBeyond360 turns by the full difference (so 720 spins twice); the Add modes turn by
// the given angles.
enum class RotateMode { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

namespace tweenshape {

// Difference from a to b in degrees, wrapped into (-180, 180].
inline float ShortestDelta(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

template <class V>
V RotationChange(const V& start, const V& end, RotateMode mode) {
    switch (mode) {
        case RotateMode::Fast:
            return tweenvalue::Zip(start, end, [](float a, float b) { return ShortestDelta(a, b); });
        case RotateMode::FastBeyond360:
            return tweenvalue::Sub(end, start);
        default:
            return end;
    }
}

template <class V>
float Length(const V& v) {
    float s = v.x * v.x + v.y * v.y;
    if constexpr (tweenvalue::Vec3Like<V>) s += v.z * v.z;
    return std::sqrt(s);
}

template <class V>
V ClampLength(const V& v, float max) {
    float l = Length(v);
    return l > max && l > 0 ? tweenvalue::Scale(v, max / l) : v;
}

// Offsets to pass through in turn, with each leg's share of the whole time (shares add up to 1).
template <class V>
struct Waypoints {
    std::vector<V> offsets;
    std::vector<float> shares;
};

// Leg times grow linearly (a spring slowing down) or, without fading, are all equal.
inline std::vector<float> LegShares(int legs, bool growing) {
    std::vector<float> shares(legs);
    float sum = 0;
    for (int i = 0; i < legs; ++i) sum += shares[i] = growing ? static_cast<float>(i + 1) / legs : 1.0f;
    for (float& s : shares) s /= sum;
    return shares;
}

inline int LegCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(vibrato * duration));
}

// Out along `punch` and back, swinging `vibrato` times a second; each swing back overshoots by
// `elasticity` (0..1) of the current strength, and the strength fades to 0.
template <class V>
Waypoints<V> Punch(const V& punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    int legs = LegCount(vibrato, duration);
    float strength = Length(punch);
    float decay = strength / legs;
    Waypoints<V> w{{}, LegShares(legs, true)};
    for (int i = 0; i < legs; ++i) {
        if (i == legs - 1) {
            w.offsets.push_back(V{});
        } else if (i == 0) {
            w.offsets.push_back(punch);
        } else if (i % 2 == 1) {
            w.offsets.push_back(tweenvalue::Scale(ClampLength(punch, strength * elasticity), -1));
        } else {
            w.offsets.push_back(ClampLength(punch, strength));
        }
        strength -= decay;
    }
    return w;
}

// Random offsets within `strength` per axis: each leg turns roughly around (180 degrees, give or
// take `randomness`), `vibrato` legs a second, fading to 0 when `fadeOut`. `rnd(lo, hi)` draws.
template <class V, class Rnd>
Waypoints<V> Shake(const V& strength, float duration, int vibrato, float randomness, bool fadeOut, Rnd rnd) {
    constexpr float kDeg = 3.14159265f / 180;
    int legs = LegCount(vibrato, duration);
    Waypoints<V> w{{}, LegShares(legs, fadeOut)};
    float ang = rnd(0.0f, 360.0f);
    for (int i = 0; i < legs; ++i) {
        if (i == legs - 1) {
            w.offsets.push_back(V{});
            break;
        }
        if (i > 0) ang = ang - 180 + rnd(-randomness, randomness);
        float fade = fadeOut ? 1 - static_cast<float>(i) / legs : 1;
        V o{};
        o.x = std::cos(ang * kDeg) * strength.x * fade;
        o.y = std::sin(ang * kDeg) * strength.y * fade;
        if constexpr (tweenvalue::Vec3Like<V>)
            o.z = std::sin(rnd(-randomness, randomness) * kDeg) * strength.z * fade;
        w.offsets.push_back(o);
    }
    return w;
}

// The offset at `fraction` of the whole: each leg runs from the previous offset (0 before the
// first) to its own, eased by `ease` over the leg.
template <class V, class EaseFn>
V Evaluate(const Waypoints<V>& w, float fraction, EaseFn ease) {
    V prev{};
    float t0 = 0;
    for (size_t i = 0; i < w.offsets.size(); ++i) {
        float t1 = t0 + w.shares[i];
        if (fraction <= t1 || i + 1 == w.offsets.size()) {
            float f = w.shares[i] > 0 ? std::clamp((fraction - t0) / w.shares[i], 0.0f, 1.0f) : 1;
            return tweenvalue::Lerp(prev, tweenvalue::Sub(w.offsets[i], prev), ease(f));
        }
        prev = w.offsets[i];
        t0 = t1;
    }
    return prev;
}

// Height (0..1) of `jumps` equal parabolic arcs at `fraction` of the whole.
inline float JumpArc(float fraction, int jumps) {
    jumps = std::max(1, jumps);
    float p = std::clamp(fraction, 0.0f, 1.0f) * jumps;
    float f = p - std::floor(p);
    if (fraction >= 1) f = 0;
    float u = 2 * f - 1;
    return 1 - u * u;
}

}  // namespace tweenshape
}  // namespace engine
