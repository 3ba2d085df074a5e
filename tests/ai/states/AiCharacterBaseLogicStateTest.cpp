// The state base's navigation on the test arena, for a fighter made from the
// template: the next corner of the path around the wall, the spawn point when
// there is no target, targets off the mesh, the horizontal direction, and the
// random direction of a fighter standing on another one.

#include "ai/states/AiCharacterBaseLogicState.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/ai/AiArenaFixture.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

struct SwitchableRaycast : FakeRaycast {
    bool IsOnGround() const override { return onGround; }
    bool IsOnAnotherFighter() const override { return onFighter; }
    bool onGround = true, onFighter = false;
};

struct MovableSpawn : FakeSpawn {
    engine::Transform* SpawnPoint() const override { return point; }
    engine::Transform* point = nullptr;
};

class AiStateNavigation : public AiArenaFixture {
protected:
    AiStateNavigation() {
        fighter = std::make_unique<TemplateFighter>(
            Vector3{0, 0, -4}, [this](engine::DiContainer& c, CharacterControl&) {
                c.Rebind<ICharacterRaycastComponent>().FromInstance(raycast);
                c.Rebind<ICharacterSpawnComponent>().FromInstance(spawn);
            });
        state = std::make_unique<AiCharacterBaseLogicState>(*fighter->control, parameters);
        RunFrames(2);  // the pose cache
    }

    std::shared_ptr<SwitchableRaycast> raycast = std::make_shared<SwitchableRaycast>();
    std::shared_ptr<MovableSpawn> spawn = std::make_shared<MovableSpawn>();
    std::unique_ptr<TemplateFighter> fighter;
    std::unique_ptr<AiCharacterBaseLogicState> state;
};

TEST_F(AiStateNavigation, TheWaypointIsTheNextCornerOfThePathAroundTheWall) {
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(fighter->control, nullptr);
    state->SetTargetTransform(Marker("Target", {2.5f, 0, 4}));
    const Vector3 waypoint = state->ComputeTargetPosition();
    // The nearer end of the wall (x = 4), kept an agent radius clear.
    EXPECT_GT(waypoint.x, 4.0f);
    EXPECT_LT(waypoint.x, 5.0f);
    EXPECT_LT(std::fabs(waypoint.z), 1.2f);
    EXPECT_NEAR(waypoint.y, 0.0f, 0.2f);  // the sampled target's height
    const Vector3 direction = state->GetTargetDirection();
    EXPECT_FLOAT_EQ(direction.y, 0.0f);
    EXPECT_NEAR(direction.magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(direction.x, 0.5f);  // toward the wall's end, not straight at the target
    // On the ground and awake.
    EXPECT_TRUE(state->IsGrounded());
    raycast->onGround = false;
    EXPECT_FALSE(state->IsGrounded());
}

TEST_F(AiStateNavigation, WithoutATargetItHeadsForTheSpawnPoint) {
    spawn->point = Marker("Spawn", {-6, 0, -6});
    // A straight path: its second corner is the spawn point itself.
    const Vector3 waypoint = state->ComputeTargetPosition();
    EXPECT_NEAR(waypoint.x, -6.0f, 0.1f);
    EXPECT_NEAR(waypoint.z, -6.0f, 0.1f);
    // A target destroyed since reads as none.
    engine::Transform* target = Marker("Target", {6, 0, -4});
    state->SetTargetTransform(target);
    EXPECT_NEAR(state->ComputeTargetPosition().x, 6.0f, 0.1f);
    engine::Object::DestroyImmediate(target->gameObject());
    EXPECT_EQ(state->TargetTransform(), nullptr);
    EXPECT_NEAR(state->ComputeTargetPosition().x, -6.0f, 0.1f);
}

TEST_F(AiStateNavigation, TargetsOffTheMeshAreMovedOntoItWithinTenMetres) {
    // 5 m beyond the floor's edge (z = -15): the edge's point, straight ahead.
    const Vector3 nearEdge = state->GetNavMeshPath({9, 0, -20});
    EXPECT_LT(nearEdge.z, -13.5f);
    EXPECT_GT(nearEdge.z, -15.0f);
    EXPECT_NEAR(nearEdge.x, 9.0f, 0.1f);
    // Beyond 10 m nothing is found, the path is invalid: the target itself.
    EXPECT_EQ(state->GetNavMeshPath({0, 0, 40}), Vector3(0, 0, 40));
}

TEST_F(AiStateNavigation, OnAnotherFighterItWandersInRandomHorizontalDirections) {
    state->SetTargetTransform(Marker("Target", {6, 0, -4}));
    const Vector3 toTarget = state->GetMovementDirectionWithNavigation();
    EXPECT_GT(toTarget.x, 0.99f);
    raycast->onFighter = true;
    int quadrants[4] = {};
    for (int i = 0; i < 200; ++i) {
        const Vector3 d = state->GetMovementDirectionWithNavigation();
        ASSERT_FLOAT_EQ(d.y, 0.0f);
        ASSERT_NEAR(d.magnitude(), 1.0f, 1e-5f);
        ++quadrants[(d.x > 0 ? 1 : 0) + (d.z > 0 ? 2 : 0)];
    }
    for (int q : quadrants) EXPECT_GT(q, 20);
    // Turning follows moving.
    state->SetMoveDirection({0, 0, -1});
    EXPECT_EQ(state->GetRotationDirection(), Vector3(0, 0, -1));
}

}  // namespace
}  // namespace Brawnex::Characters::test
