/*
 * Checks the easing curves as plain functions of time and then through running tweens. A table
 * pins a few curves at three points, a loop over the reflected enum holds every curve to common
 * rules, and further checks vary the optional parameters. The last test needs the engine fixture,
 * because it reads the curve from the values that two tweens write.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/reflect/EnumNames.h"
#include "engine/tween/Ease.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float at25, at50, at75;
};

TEST(TweenEase, KnownValues) {
    // Reference values of the standard curves (Back with overshoot 1.70158).
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
        {Ease::OutBounce, 0.47265625f, 0.765625f, 0.97265625f},
        {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
        {Ease::Unset, 0.4375f, 0.75f, 0.9375f},  // the default: OutQuad
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.at25, 1e-5f) << EnumName(c.ease);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.at50, 1e-5f) << EnumName(c.ease);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.75f), c.at75, 1e-5f) << EnumName(c.ease);
    }
}

TEST(TweenEase, EveryCurveRunsFromZeroToOneAndClampsTime) {
    // Goes through the enum's reflected values, so a newly listed curve is tested without a change
    // here.
    for (const auto& entry : EnumValues<Ease>()) {
        EXPECT_NEAR(EvaluateEase(entry.value, 0.0f), 0.0f, 1e-5f) << entry.name;
        EXPECT_NEAR(EvaluateEase(entry.value, 1.0f), 1.0f, 1e-5f) << entry.name;
        EXPECT_EQ(EvaluateEase(entry.value, -1.0f), EvaluateEase(entry.value, 0.0f)) << entry.name;
        EXPECT_EQ(EvaluateEase(entry.value, 2.0f), EvaluateEase(entry.value, 1.0f)) << entry.name;
        const float mid = EvaluateEase(entry.value, 0.5f);
        // Only finite, not within 0 to 1: Back and Elastic curves leave that range on purpose.
        EXPECT_TRUE(std::isfinite(mid)) << entry.name;
    }
}

TEST(TweenEase, ParametersShapeBackAndElastic) {
    // No overshoot turns InBack into a cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // OutBack passes 1 before it settles, and a larger overshoot takes it further past at the same
    // time.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f, 3.0f), EvaluateEase(Ease::OutBack, 0.8f));
    // A larger amplitude swings further past the end.
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f, 2.0f, 0.3f),
              EvaluateEase(Ease::OutElastic, 0.1f));
}

class TweenEaseOnTweens : public test::TweenTest {};

TEST_F(TweenEaseOnTweens, ValueTweensDefaultToOutQuadAndTakeCustomCurves) {
    float byDefault = 0.0f, custom = 0.0f;
    Tween::To([&] { return byDefault; }, [&](float v) { byDefault = v; }, 1.0f, 0.2f);
    Tween::To([&] { return custom; }, [&](float v) { custom = v; }, 1.0f, 0.2f)
        .SetEase([](float t) { return t * t * t; });
    RunFrames(5);  // half way
    // Half way, the default curve gives 1 - 0.5^2 = 0.75, where a linear one would give 0.5. The
    // custom curve gives 0.5^3 = 0.125.
    EXPECT_NEAR(byDefault, 0.75f, 1e-4f);
    EXPECT_NEAR(custom, 0.125f, 1e-4f);
}

}  // namespace
}  // namespace engine
