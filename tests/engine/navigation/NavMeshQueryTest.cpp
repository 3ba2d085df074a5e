// Queries on the baked test arena: paths around obstacles and up the ramp,
// partial paths to the unreachable island, sampling on and off the mesh.

#include <atomic>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/jobs/TaskGroup.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

namespace engine::test {
namespace {

class NavMeshQuery : public NavigationFixture {
protected:
    void SetUp() override {
        surface_ = LoadArena();
        ASSERT_NE(surface_, nullptr);
        ASSERT_NE(surface_->navMeshData(), nullptr);
    }
    NavMeshSurface* surface_ = nullptr;
};

TEST_F(NavMeshQuery, APathGoesAroundTheWallKeepingTheAgentRadiusClear) {
    NavMeshPath path;
    const Vector3 from(0, 0, -4), to(2.5f, 0, 4);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.corners();
    ASSERT_GE(corners.size(), 3u);  // it has to turn at an end of the wall
    // Corner heights are the polygons', within a voxel or so of the floor.
    EXPECT_LT(Vector3::Distance(corners.front(), from), 0.15f);
    EXPECT_LT(Vector3::Distance(corners.back(), to), 0.15f);
    // No leg of the path cuts the wall or passes closer than most of a radius.
    for (size_t i = 0; i + 1 < corners.size(); ++i)
        EXPECT_GT(SegmentRectDistance(corners[i], corners[i + 1], -4, 4, -0.5f, 0.5f),
                  kAgentRadius * 0.8f)
            << "leg " << i;
    // The path takes the nearer end (x = +4): 10.8 m, against 14.7 m the
    // other way.
    float length = 0;
    for (size_t i = 0; i + 1 < corners.size(); ++i)
        length += Vector3::Distance(corners[i], corners[i + 1]);
    EXPECT_LT(length, 12.5f);
    std::vector<Vector3> copy(2);
    EXPECT_EQ(path.GetCornersNonAlloc(copy), 2);
    EXPECT_EQ(copy[1], corners[1]);
}

TEST_F(NavMeshQuery, APathClimbsTheRampOntoThePlatform) {
    NavMeshPath path;
    const Vector3 top(10, 2, 10);
    ASSERT_TRUE(NavMesh::CalculatePath({-2, 0, 10}, top, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_LT(Vector3::Distance(path.corners().back(), top), 0.2f);
    // From beside the platform the way round goes by the ramp as well.
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 4}, top, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    bool viaRamp = false;
    for (const Vector3& c : path.corners()) viaRamp = viaRamp || (c.x < 7.5f && c.z > 8.0f);
    EXPECT_TRUE(viaRamp);
}

TEST_F(NavMeshQuery, APathToTheIslandIsPartialAndEndsAtItsFoot) {
    NavMeshPath path;
    const Vector3 onIsland(-10, 3, -10);
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -4}, onIsland, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    const Vector3 end = path.corners().back();
    EXPECT_NEAR(end.y, 0.0f, 0.2f);  // still on the floor
    // Next to the island's side (x, z -12..-8), at the agent radius or so.
    const float dx = std::max({-12.0f - end.x, end.x + 8.0f, 0.0f});
    const float dz = std::max({-12.0f - end.z, end.z + 8.0f, 0.0f});
    EXPECT_LT(std::hypot(dx, dz), 0.8f);
}

TEST_F(NavMeshQuery, PathsFromOrToPointsOffTheMeshAreInvalid) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -4}, {1, 0, 4}, NavMesh::AllAreas, path));
    const struct {
        Vector3 from, to;
    } cases[] = {
        {{40, 0, 40}, {1, 0, 4}},    // far outside the arena
        {{0, 0, -4}, {0, 12, -4}},   // high above the floor
        {{0, 0, -4}, {0, 2.2f, 0}},  // on top of the wall, too narrow to stand on
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.corners().empty());
    }
    // No area allowed: nothing to walk on.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -4}, {1, 0, 4}, 0, path));
}

TEST_F(NavMeshQuery, SamplingFindsTheNearestPointWithinTheDistanceOnly) {
    const struct {
        const char* what;
        Vector3 at;
        float maxDistance;
        bool found;
        float distance;  // expected, when found
    } cases[] = {
        {"on the floor", {3, 0, 3}, 0.5f, true, 0.0f},
        {"above the floor", {3, 1.5f, 3}, 2.0f, true, 1.5f},
        {"past the floor's edge, in reach", {16, 0, 0}, 2.0f, true, 1.4f},
        {"past the floor's edge, out of reach", {16, 0, 0}, 1.0f, false, 0},
        {"inside the pillar, out of reach", {-8, 0, 6}, 0.5f, false, 0},
        {"inside the pillar, in reach", {-8, 0, 6}, 2.0f, true, 1.15f},
        {"where the dynamic crate stands", {5, 0, -5}, 0.2f, true, 0.0f},
        {"in the trigger volume", {-5, 0, -5}, 0.2f, true, 0.0f},
        {"on the island", {-10, 3, -10}, 0.2f, true, 0.0f},
        {"a negative distance", {3, 0, 3}, -1.0f, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.at, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) {
            EXPECT_EQ(hit.position, c.at);
            continue;
        }
        // Voxels and contour simplification move the mesh's edges by up to
        // two voxels (0.15 m each).
        EXPECT_NEAR(hit.distance, c.distance, 0.3f);
        EXPECT_NEAR(Vector3::Distance(hit.position, c.at), hit.distance, 1e-4f);
        EXPECT_EQ(hit.mask, 1);
    }
}

TEST_F(NavMeshQuery, OnlyEnabledSurfacesTakePart) {
    NavMeshHit hit;
    surface_->SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 1.0f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -4}, {1, 0, 4}, NavMesh::AllAreas, path));
    surface_->SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 1.0f, NavMesh::AllAreas));
}

TEST_F(NavMeshQuery, OneMeshAnswersQueriesFromManyWorkersAtOnce) {
    const std::shared_ptr<NavMeshData> mesh = surface_->navMeshData();
    const std::vector<std::pair<Vector3, Vector3>> trips = {{{0, 0, -4}, {2.5f, 0, 4}},
                                                            {{-2, 0, 10}, {10, 2, 10}},
                                                            {{0, 0, -4}, {-10, 3, -10}},
                                                            {{12, 0, -12}, {-12, 0, 12}}};
    std::vector<std::vector<Vector3>> expected;
    for (const auto& [from, to] : trips) {
        NavMeshPath path;
        mesh->CalculatePath(from, to, NavMesh::AllAreas, path);
        expected.push_back(path.corners());
    }
    std::atomic<int> mismatches{0};
    {
        TaskGroup workers;
        for (int w = 0; w < 8; ++w) {
            workers.Run([&, w] {
                NavMeshPath path;
                NavMeshHit hit;
                for (int i = 0; i < 50; ++i) {
                    const size_t k = static_cast<size_t>(w + i) % trips.size();
                    mesh->CalculatePath(trips[k].first, trips[k].second, NavMesh::AllAreas, path);
                    if (path.corners() != expected[k]) ++mismatches;
                    if (!mesh->SamplePosition({16, 0, 0}, hit, 2.0f, NavMesh::AllAreas))
                        ++mismatches;
                }
            });
        }
    }
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace engine::test
