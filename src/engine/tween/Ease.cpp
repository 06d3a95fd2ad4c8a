/*
 * Computes eased fractions from an enum value and interpolates keyframed curves. EaseValue clamps
 * its input and picks a formula; many of the out and in-out shapes are derived by mirroring an
 * in-shape, so a change to one in-form can alter its whole family. AnimationCurve sorts its keys
 * on construction, and Evaluate relies on that order for its binary search. The functions keep no
 * state between calls apart from a constant name table.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;

// Four parabolas of the same steepness, each shifted to its own centre and floor. As 7.5625 is
// 2.75 squared, the first reaches 1 at t = 1/2.75; the second dips to 0.75 at t = 1.5/2.75 and is
// back at 1 at 2/2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift of the elastic wave for amplitude a and period p; amplitudes below 1 are raised to 1.
float ElasticShift(float& a, float p) {
    // The amplitude is raised in the caller's variable, because asin(1 / a) has no value below 1
    // and the wave must use the same amplitude as the shift.
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / (2 * kPi) * std::asin(1 / a);
}

// Elastic ease-in with amplitude a and period p.
float InElastic(float t, float a, float p) {
    // The ends are returned exactly, since the decaying wave still has a small remainder of about
    // a / 1024 in scale at the far end.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = ElasticShift(a, p);
    // The shift makes the sine equal -1/a at t = 0, so the product is -1 and the curve starts at 0
    // for any amplitude.
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

// Power ease-in of degree n, and its out / in-out forms.
float Pow(float t, int n) {
    // Needs n of at least 1; the loop multiplies n - 1 times.
    float r = t;
    while (--n > 0) r *= t;
    return r;
}
float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    return 1 - Pow(1 - t, n);
}
float InOutPow(float t, int n) {
    // The halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and t = 0.75 gives 1
    // - 0.125 / 2 = 0.9375.
    return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

float InExpo(float t) {
    // The formula alone would give 2^-10 at t = 0, a visible jump from the start value, so 0 is
    // returned exactly.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float InCirc(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float InBack(float t, float s) {
    // Negative while t is below s / (s + 1), which is the pull backwards: with s = 1.70158, t =
    // 0.5 gives about -0.088.
    return t * t * ((s + 1) * t - s);
}

// Out and in-out forms built from an in-form.
template <class F>
float Out(F in, float t) {
    return 1 - in(1 - t);
}
// Plays the in-form at double speed and half height, then its mirror image. The in-form must run
// from 0 to 1, or the halves would not meet at 0.5.
template <class F>
float InOut(F in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    // Only the input is clamped; back and elastic results may still leave the range 0 to 1.
    t = std::clamp(t, 0.0f, 1.0f);
    auto back = [overshoot](float x) { return InBack(x, overshoot); };
    float p = period > 0 ? period : 0.3f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return t >= 1 ? 1 : Out(InExpo, t);
        case Ease::InOutExpo:
            return t <= 0 ? 0 : t >= 1 ? 1 : InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InElastic:
            return InElastic(t, overshoot, p);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, p);
        case Ease::InOutElastic: {
            // Tests period rather than p, which already holds 0.3 when none was given.
            float q = period > 0 ? period : 0.45f;
            return t < 0.5f ? InElastic(2 * t, overshoot, q) / 2
                            : (1 + OutElastic(2 * t - 1, overshoot, q)) / 2;
        }
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return Out(back, t);
        case Ease::InOutBack:
            // The overshoot is enlarged before InOut halves the height: 1.70158 becomes about
            // 2.595.
            return InOut([overshoot](float x) { return InBack(x, overshoot * 1.525f); }, t);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // An index here is cast straight to Ease, so the names must stay in the enum's order. The
    // array size must match the list as well, because surplus entries would be null pointers.
    static const std::array<const char*, 31> names = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce"};
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order and can form a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the slope, the Hermite segment is a straight line. Equal times
    // get slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<CurveKey> keys;
    for (const auto& k : j) {
        if (!k.is_object() || !k.contains("time") || !k.contains("value")) return std::nullopt;
        auto num = [&k](const char* field) -> std::optional<float> {
            // An absent tangent counts as 0; time and value were required above. One malformed key
            // rejects the whole curve, while an empty array gives an empty curve.
            if (!k.contains(field)) return 0.0f;
            const auto& v = k[field];
            if (v.is_number()) return v.get<float>();
            // Step keys are written as "inf" / "-inf" since JSON has no infinity.
            if (v.is_string() && (v == "inf" || v == "-inf")) return v == "inf" ? INFINITY : -INFINITY;
            return std::nullopt;
        };
        auto t = num("time"), v = num("value"), in = num("inTangent"), out = num("outTangent");
        if (!t || !v || !in || !out) return std::nullopt;
        keys.push_back({*t, *v, *in, *out});
    }
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly later than time, so where inner keys share a time, the last of
    // them is the left key. The end checks above ensure a key on both sides.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& a = *(it - 1);
    const CurveKey& b = *it;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. From (0, 0) with out
    // tangent 2 to (1, 1) with in tangent 0, time 0.5 gives 0.125 * 2 + 0.5 = 0.75.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
