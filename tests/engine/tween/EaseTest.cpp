/*
 * Checks the easing functions against values worked out by hand, and the keyed curves that can be
 * used to shape a change over time. The first tests cover what all eases share, then the shape of
 * single ones, then lookup by name. The curve tests evaluate between keys, at keys and outside
 * them, and check that malformed JSON gives no curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/tween/Ease.h"

using engine::AnimationCurve;
using engine::Ease;
using engine::EaseValue;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on the enum values being contiguous from 0 with InOutBounce last. An ease added after
    // it would go untested unless this bound moves.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5) << i;
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5) << i;
        EXPECT_NEAR(EaseValue(e, -0.5f), 0, 1e-5) << "clamped below, " << i;
        EXPECT_NEAR(EaseValue(e, 2), 1, 1e-5) << "clamped above, " << i;
    }
}

TEST(Ease, MidpointsOfEachFamily) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Most InOut eases give 0.5 at the middle whatever their family, so some are probed at a
    // quarter instead: InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and InOutCubic at 0.75 is 1 - 4 *
    // 0.015625 = 0.9375. In and Out mirror each other, as with the two bounce values, which sum to
    // 1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, 0.125f * (2.70158f - 2 * 1.70158f) * 1.0f},
        {Ease::OutBack, 0.5f, 1 - 0.125f * (2.70158f - 2 * 1.70158f)},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f,
         1 + 1.70158f * std::pow(2.0f, -5.0f) *
                 std::sin((0.5f - 0.3f / (2 * 3.14159265f) * std::asin(1 / 1.70158f)) * (2 * 3.14159265f) /
                          0.3f)},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        // The number printed on failure is the position of the ease in the enum.
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease);
    }
    // Back overshoots below zero early on; elastic swings past one.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
    // At 0.1 the first swing is near its peak, at about 1.85.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1);
}

TEST(Ease, NamesRoundTrip) {
    EXPECT_EQ(engine::EaseFromName("OutCubic"), Ease::OutCubic);
    EXPECT_EQ(engine::EaseFromName("InOutBounce"), Ease::InOutBounce);
    // The lookup is case sensitive, and an unknown name gives an empty result rather than a
    // default ease.
    EXPECT_FALSE(engine::EaseFromName("outcubic"));
}

TEST(AnimationCurve, HermiteSegmentsUseTheKeysTangents) {
    // Flat tangents: a smooth step 3s^2 - 2s^3.
    AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6);
    // By hand this is 0.1875 - 0.03125 = 0.15625, well below the 0.25 that a straight line would
    // give.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-6);
    // Tangents of the straight line reproduce it.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    // The line runs from value 0 at time 0 to value 4 at time 2, so its slope is 2.
    EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-6);
    // Outside the keys the end values hold.
    EXPECT_EQ(line.Evaluate(-1), 0);
    EXPECT_EQ(line.Evaluate(3), 4);
}

TEST(AnimationCurve, ReadsKeysFromJsonAndRefusesBadData) {
    // The keys are out of order on purpose, and two of them have no tangents, which is allowed.
    // Infinity is written as a string because JSON has no number for it.
    auto j = nlohmann::json::parse(R"([{"time":1,"value":2,"inTangent":0,"outTangent":"inf"},
                                       {"time":0,"value":0},{"time":2,"value":5}])");
    auto c = AnimationCurve::FromJson(j);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Keys().front().time, 0);  // sorted by time
    EXPECT_EQ(c->Evaluate(1.5f), 2);       // an infinite tangent holds the value (a step)
    // The step ends exactly at the next key, which already gives its own value.
    EXPECT_EQ(c->Evaluate(2), 5);
    // Two ways to be refused: an object where an array of keys is expected, and a time that is not
    // a number.
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"({"time":1})")));
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"([{"time":"x","value":1}])")));
}
