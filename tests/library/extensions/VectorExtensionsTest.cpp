#include "library/extensions/VectorExtensions.h"

#include <gtest/gtest.h>

#include "library/extensions/SerializableRange.h"

namespace Module::General {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(LibraryVectorExtensions, GroundPlaneForms) {
    EXPECT_EQ(To2D(Vector3(1, 2, 3)), Vector2(1, 3));
    EXPECT_EQ(To3D(Vector2(1, 3)), Vector3(1, 0, 3));
    EXPECT_FLOAT_EQ(Distance2D(Vector3(0, 5, 0), Vector3(3, -7, 4)), 5.0f);
    EXPECT_FLOAT_EQ(Distance2D(Vector3(0, 5, 0), Vector2(3, 4)), 5.0f);
    EXPECT_FLOAT_EQ(Distance2D(Vector2(3, 4), Vector3(0, 9, 0)), 5.0f);
    EXPECT_EQ(Sort(Vector2(5, 2)), Vector2(2, 5));
    EXPECT_FLOAT_EQ(GetMiddleValue(Vector3(1, 2, 6)), 3.0f);
}

TEST(LibraryVectorExtensions, RangesHonourTheirEnds) {
    engine::Random::InitState(3);
    SerializableRangeInt r(2, 4);
    bool sawFour = false;
    for (int i = 0; i < 500; ++i) {
        EXPECT_NE(r.RandomValue(), 4);
        sawFour |= r.RandomValueInclusive() == 4;
    }
    EXPECT_TRUE(sawFour);
    EXPECT_TRUE(r.IsContains(4));
    EXPECT_FALSE(r.IsContains(5));
}

}  // namespace
}  // namespace Module::General

#include "library/extensions/MathUtility.h"

namespace Module::General {
namespace {

TEST(LibraryMathUtility, TimeFactorTable) {
    EXPECT_FLOAT_EQ(MathUtility::GetTimeFactor(10, 9, 2), 0.5f);
    EXPECT_FLOAT_EQ(MathUtility::GetTimeFactor(10, 5, 2), 0.0f);
    EXPECT_FLOAT_EQ(MathUtility::GetTimeFactor(10, 11, 2), 1.0f);
    EXPECT_FLOAT_EQ(
        MathUtility::GetInterpolateTime(10, 9, 2, engine::AnimationCurve::Linear(0, 0, 1, 2)),
        1.0f);
}

}  // namespace
}  // namespace Module::General
