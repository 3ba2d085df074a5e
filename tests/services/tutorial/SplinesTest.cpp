// The centripetal Catmull–Rom spline: how many samples, where they lie (the
// control points are passed through, a loop closes, a straight line stays
// straight), and the misuse that leaves the spline as it was.

#include "services/tutorial/Splines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace Brawnex::test {
namespace {

using engine::Vector3;

class SplinesTest : public engine::test::EngineFixture {};

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(SplinesTest, SamplesSegmentsPlusOnePointsFromTheFirstPointToTheEnd) {
    const std::vector<Vector3> square{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    struct Case {
        int points;
        int segments;
        bool loop;
    };
    for (const Case& c :
         {Case{2, 10, false}, Case{3, 10, false}, Case{4, 10, false}, Case{4, 7, false},
          Case{3, 4, true}, Case{4, 10, true}, Case{4, 1, false}}) {
        const std::vector<Vector3> points(square.begin(), square.begin() + c.points);
        std::vector<Vector3> spline;
        Splines::MakeSpline(spline, points, c.segments, c.loop);
        ASSERT_EQ(spline.size(), static_cast<size_t>(c.segments) + 1)
            << c.points << " points, " << c.segments << " segments";
        ExpectNear(spline.front(), points.front(), "starts at the first point");
        ExpectNear(spline.back(), c.loop ? points.front() : points.back(), "ends at the end");
    }
}

TEST_F(SplinesTest, PassesThroughTheControlPointsAndStaysStraightOnALine) {
    // Three points, four samples per curve segment: every other sample is a
    // control point.
    const std::vector<Vector3> bend{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    std::vector<Vector3> spline;
    Splines::MakeSpline(spline, bend, 4, false);
    ASSERT_EQ(spline.size(), 5u);
    ExpectNear(spline[2], bend[1], "the middle point");
    // Between the points the curve bows away from the corner's inside.
    EXPECT_LT(spline[1].z, -0.1f);
    EXPECT_GT(spline[3].x, 4.1f);

    // Two points: a straight, evenly ordered line from the first to the second.
    std::vector<Vector3> line;
    Splines::MakeSpline(line, std::vector<Vector3>{{1, 0, 1}, {1, 0, 9}}, 10, false);
    ASSERT_EQ(line.size(), 11u);
    for (size_t i = 1; i < line.size(); ++i) {
        EXPECT_NEAR(line[i].x, 1, 1e-5f);
        EXPECT_GT(line[i].z, line[i - 1].z);
    }
}

TEST_F(SplinesTest, CoincidentPointsGiveFiniteSamples) {
    std::vector<Vector3> spline;
    Splines::MakeSpline(spline, std::vector<Vector3>{{2, 0, 2}, {2, 0, 2}, {2, 0, 5}}, 6, false);
    ASSERT_EQ(spline.size(), 7u);
    for (const Vector3& p : spline) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_NEAR(p.x, 2, 1e-4f);
    }
}

TEST_F(SplinesTest, TooFewPointsOrSegmentsLeaveTheSplineAsItWas) {
    const std::vector<Vector3> kept{{7, 7, 7}};
    std::vector<Vector3> spline = kept;
    Splines::MakeSpline(spline, std::vector<Vector3>{{1, 0, 0}}, 10, false);
    Splines::MakeSpline(spline, {}, 10, true);
    EXPECT_EQ(spline, kept);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"MakeSpline needs at least 2 spline points",
                                        "MakeSpline needs at least 2 spline points"}));
    Splines::MakeSpline(spline, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}, 0, false);
    EXPECT_EQ(spline, kept);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "MakeSpline needs at least 1 segment"));
}

}  // namespace
}  // namespace Brawnex::test
