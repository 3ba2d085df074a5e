/*
 * Checks curves and gradients as plain values, without an engine fixture. Most curve cases sit in
 * one table of curve, time and expected value; separate tests cover editing keys and reading a
 * curve from JSON. Gradients are checked for blending, for clamping and for the fixed mode.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/json/JsonCodec.h"
#include "engine/log/Debug.h"

namespace engine::test {
namespace {

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

// The line rises by 2 per second from 0 to 4 over 2 s. Looped, 2.5 wraps to 0.5 and gives 1, and
// -0.5 wraps to 1.5 and gives 3. Ping-pong mirrors 2.5 to 1.5, giving 3, and 4.5 is 0.5 into the
// next round trip, giving 1.
AnimationCurve Looping(WrapMode mode) {
    auto c = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    c.preWrapMode = c.postWrapMode = mode;
    return c;
}

TEST(AnimCurve, EvaluatesKnownValues) {
    const float inf = std::numeric_limits<float>::infinity();
    // Four-number keyframes hold time, value, in tangent and out tangent. Tangents are slopes in
    // time, so a span multiplies them: tangent 1 over a span of 2 gives m0 = 2, the same 0.25 at
    // the middle as tangent 2 over a span of 1.
    const CurveCase cases[] = {
        {"empty curve", AnimationCurve(), 3.0f, 0.0f},
        {"single key everywhere", AnimationCurve({Keyframe(1.0f, 7.0f)}), -5.0f, 7.0f},
        {"linear midpoint", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f},
        {"linear clamps after", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 3.0f, 4.0f},
        {"linear clamps before", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), -1.0f, 0.0f},
        // Flat tangents: 3s^2 - 2s^3 at s = 0.25.
        {"ease in-out quarter", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {"ease in-out half", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 10.0f), 0.5f, 5.0f},
        // Hermite with m0 = 2 (tangent 2 over a span of 1), p1 = 0, m1 = 0 at s = 0.5:
        // (s^3 - 2s^2 + s) * 2 = 0.25.
        {"hermite tangent", AnimationCurve({Keyframe(0, 0, 0, 2), Keyframe(1, 0, 0, 0)}), 0.5f,
         0.25f},
        {"span scales tangents", AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(2, 0, 0, 0)}), 1.0f,
         0.25f},
        {"stepped by infinite tangent",
         AnimationCurve({Keyframe(0, 1, 0, inf), Keyframe(1, 3, inf, 0)}), 0.9f, 1.0f},
        {"constant", AnimationCurve::Constant(0.0f, 5.0f, 2.5f), 4.0f, 2.5f},
        {"loop after", Looping(WrapMode::Loop), 2.5f, 1.0f},
        {"loop before", Looping(WrapMode::Loop), -0.5f, 3.0f},
        {"ping-pong after", Looping(WrapMode::PingPong), 2.5f, 3.0f},
        {"ping-pong second bounce", Looping(WrapMode::PingPong), 4.5f, 1.0f},
        {"keys given out of order", AnimationCurve({Keyframe(1, 2, 2, 2), Keyframe(0, 0, 2, 2)}),
         0.5f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimCurve, AddKeyKeepsTheShapeAndRefusesATakenTime) {
    auto curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    const float before = curve.Evaluate(1.5f);
    EXPECT_EQ(curve.AddKey(1.0f, 2.0f), 1);
    EXPECT_NEAR(curve.Evaluate(1.5f), before, 1e-3f);
    // A refused key returns -1 and leaves the curve as it was, so the length stays at 3.
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);
    EXPECT_EQ(curve.length(), 3);

    ScopedLogCapture capture;
    curve.RemoveKey(7);
    EXPECT_EQ(capture.sink().Count(LogLevel::Error), 1u);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 1.0f)), -1);  // time of another key
}

TEST(AnimCurve, ReadsFromJsonFieldsSortingKeys) {
    // The key at time 1 comes first in the text, so finding value 5 at index 0 proves the sorting.
    // The fields left out here count as no error.
    const Json j = Json::parse(R"({"keys": [{"time": 1, "value": 2}, {"time": 0, "value": 5}],
                                   "postWrapMode": "Loop"})");
    AnimationCurve curve;
    JsonReadContext ctx{"test"};
    ASSERT_TRUE(FromJson(j, curve, ctx));
    EXPECT_EQ(ctx.ErrorCount(), 0u);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].value, 5.0f);
    EXPECT_EQ(curve.postWrapMode, WrapMode::Loop);
}

TEST(AnimGradient, BlendsColourAndAlphaKeysApart) {
    // The last alpha key is at 0.5, so time 0.25 is a quarter of the way through the colours but
    // halfway through the alphas.
    Gradient g({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    const Color mid = g.Evaluate(0.25f);
    EXPECT_NEAR(mid.r, 0.75f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.25f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.9f).a, 0.0f, 1e-5f);  // past the last alpha key
    EXPECT_EQ(g.Evaluate(-3.0f), Color::red());    // time clamped
}

TEST(AnimGradient, FixedModeHoldsEachKeyUpToItsTime) {
    Gradient g({{Color::red(), 0.2f}, {Color::green(), 0.6f}, {Color::blue(), 1.0f}}, {});
    g.mode = GradientMode::Fixed;
    EXPECT_EQ(g.Evaluate(0.1f), Color::red());
    EXPECT_EQ(g.Evaluate(0.3f), Color::green());
    // A key's own time still belongs to that key; the next colour starts just after it.
    EXPECT_EQ(g.Evaluate(0.6f), Color::green());
    EXPECT_EQ(g.Evaluate(0.61f), Color::blue());
    EXPECT_EQ(Gradient().Evaluate(0.4f), Color::white());
}

}  // namespace
}  // namespace engine::test
