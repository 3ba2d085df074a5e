/*
 * Pins down the edge rules of the axis-aligned box, ray, plane and rectangle with numbers small
 * enough to check by hand. Boxes count their faces as inside, while rectangles leave out their far
 * edges, so the two must not share one containment rule. Rays feed both the box and the plane
 * tests, and the distances expected there are in world units because a ray keeps a unit direction.
 * Several tests change one object step by step, so their later values depend on the earlier lines.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::VecNear;

TEST(MathBounds, MinMaxContainsAndEncapsulate) {
    // The arguments are centre and full size, so the extents are half the size and min is (1,2,3)
    // - (1,2,3) = 0.
    Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    EXPECT_TRUE(b.Contains(Vector3(2, 4, 6)));  // faces are inside
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_FALSE(b.Contains(Vector3(2.01f, 1, 1)));

    b.Encapsulate(Vector3(-2, 1, 1));
    EXPECT_EQ(b.min(), Vector3(-2, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    // The added box has size 1 around y = 10, so its top, 10.5, becomes the new maximum; x and z
    // already fit.
    b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(b.max(), Vector3(2, 10.5f, 6));
    b.SetMinMax(Vector3(-1, -1, -1), Vector3(1, 1, 1));
    EXPECT_EQ(b.center, Vector3::zero());
    EXPECT_EQ(b.size(), Vector3(2, 2, 2));
    // Expand adds to the full size, 1 on each side, so the box now spans -2 to 2. The two checks
    // after the size rely on that.
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(4, 4, 4));
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 0, -5)), Vector3(2, 0, -2));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(5, 0, 0)), 9);
}

TEST(MathBounds, IntersectsCountsTouchingBoxes) {
    const Bounds a(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    // A box wholly inside counts too, although no faces cross.
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(0.5f, 0.5f, 0), Vector3(0.1f, 0.1f, 0.1f))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(2.01f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(0, 0, -3), Vector3(2, 2, 2))));
}

TEST(MathBounds, IntersectRayReportsTheEntryDistance) {
    const Bounds box(Vector3::zero(), Vector3(2, 2, 2));
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        float distance;
    };
    const Case cases[] = {
        {"from outside", Ray(Vector3(-5, 0, 0), Vector3::right()), true, 4},
        {"diagonal", Ray(Vector3(-3, -3, 0), Vector3(1, 1, 0)), true, 2.828427f},
        {"from inside", Ray(Vector3::zero(), Vector3::up()), true, 0},
        {"pointing away", Ray(Vector3(-5, 0, 0), Vector3::left()), false, 0},
        {"passing by", Ray(Vector3(-5, 2, 0), Vector3(1, 1, 0)), false, 0},
        {"parallel outside", Ray(Vector3(-5, 3, 0), Vector3::right()), false, 0},
        {"grazing a face", Ray(Vector3(-5, 1, 0), Vector3::right()), true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start value of -1 shows that a miss writes 0 instead of leaving the variable alone.
        // In the diagonal case the ray goes from (-3,-3) to (-1,-1), which is 2 * sqrt(2) = 2.828.
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
}

TEST(MathRay, DirectionIsNormalised) {
    Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 10));
    EXPECT_EQ(ray.direction(), Vector3::forward());
    // Three units along, not thirty: the length 10 given to the constructor is gone.
    EXPECT_EQ(ray.GetPoint(3), Vector3(1, 0, 3));
    ray.SetDirection(Vector3(0, -2, 0));
    EXPECT_EQ(ray.direction(), Vector3::down());
    EXPECT_EQ(Ray().direction(), Vector3::forward());
}

TEST(MathPlane, DistancesSidesAndRaycast) {
    const Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));
    EXPECT_EQ(ground.normal, Vector3::up());
    // The normal of length 2 is scaled to 1 first, then distance = -dot(normal, point) = -1. A
    // point at height 4 is therefore 4 - 1 = 3 above the plane.
    EXPECT_FLOAT_EQ(ground.distance, -1);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(5, 4, 5)), 3);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(5, 0, 5)), -1);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 2, 0)));
    EXPECT_FALSE(ground.SameSide(Vector3(0, 2, 0), Vector3(0, 0, 0)));
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(3, 7, 3)), Vector3(3, 1, 3));
    EXPECT_EQ(ground.flipped().normal, Vector3::down());

    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -1, 1)), enter));
    // The origin is 4 above the plane and the ray falls at 45 degrees, so it travels 4 * sqrt(2).
    EXPECT_NEAR(enter, 4 * 1.41421356f, 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::up()), enter));
    // A plane behind the ray is a miss, yet the signed distance is still written. Callers must
    // test the return value, not the number.
    EXPECT_FLOAT_EQ(enter, -4);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::right()), enter));
    // A parallel ray has no crossing and overwrites the earlier -4 with 0.
    EXPECT_EQ(enter, 0);

    // Counter-clockwise seen from above, in left-handed axes, faces down.
    const Plane tri(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1));
    EXPECT_TRUE(VecNear(tri.normal, Vector3::down()));
}

TEST(MathRect, EdgesCentreAndHalfOpenContains) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMax(), 40);
    EXPECT_EQ(r.yMax(), 60);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));
    EXPECT_FALSE(r.Contains(Vector2(40, 30)));
    EXPECT_FALSE(r.Contains(Vector2(20, 60)));
    // The z of a 3D point is ignored.
    EXPECT_TRUE(r.Contains(Vector3(39.9f, 59.9f, 100)));

    r.SetXMin(0);  // the far edge stays put
    EXPECT_EQ(r, Rect(0, 20, 40, 40));
    // Moving the far edge keeps y at 20, so the height becomes 30 - 20 = 10.
    r.SetYMax(30);
    EXPECT_EQ(r.height, 10);
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-20, -5, 40, 10));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));

    // A negative size makes this rectangle cover 5 to 10 on both axes. It contains nothing unless
    // the extra argument allows inverted sizes.
    const Rect inverted(10, 10, -5, -5);
    EXPECT_FALSE(inverted.Contains(Vector2(7, 7)));
    EXPECT_TRUE(inverted.Contains(Vector2(7, 7), true));
}

TEST(MathRect, OverlapsNeedsSharedArea) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // shared edge only
    EXPECT_FALSE(a.Overlaps(Rect(11, 0, 5, 5)));
    EXPECT_FALSE(a.Overlaps(Rect(15, 15, -10, -10)));
    // Once inversion is allowed, the other rectangle covers 5 to 15 and shares the square from 5
    // to 10.
    EXPECT_TRUE(a.Overlaps(Rect(15, 15, -10, -10), true));
    EXPECT_EQ(a.ToString(), "(x:0.00, y:0.00, width:10.00, height:10.00)");
}

}  // namespace
}  // namespace engine
