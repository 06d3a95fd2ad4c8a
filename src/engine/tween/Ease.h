#pragma once
// Ease curves: linear, the in/out/in-out forms of the standard families, and keyframed curves
// (keys with tangents, evaluated as cubic Hermite segments) read from data.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Overshoot of the back family; amplitude of the elastic family when given (>= 1).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased fraction for t in [0, 1]. `overshoot` is the back overshoot or the elastic amplitude;
// `period` the elastic period (0 picks 0.3, or 0.45 for in-out).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

// "OutCubic", "InOutBack", ... (case-sensitive, as the enum reads); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A keyframed curve. Between two keys the value follows a cubic Hermite segment with the left key's
// out tangent and the right key's in tangent; an infinite tangent holds the left value (a step).
// Outside the keys the end values hold.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // Keys as [{"time":0,"value":0,"inTangent":0,"outTangent":2}, ...]; nothing when malformed.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& j);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<CurveKey> keys_;  // sorted by time
};

}  // namespace engine
