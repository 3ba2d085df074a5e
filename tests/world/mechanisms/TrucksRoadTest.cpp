// The trucks road: the pooled scenery and ground sliding at one speed (the
// first scenery out on the first frame, a full pool waiting for an element
// to arrive, an element half-way finishing in half the run, the next tile
// once the last has moved the spacing less 5 m), and the trucks taking their
// lanes with the bed's drag while they glide.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"
#include "world/mechanisms/EnvironmentsSpawner.h"
#include "world/mechanisms/GroundSpawner.h"
#include "world/mechanisms/TruckController.h"
#include "world/mechanisms/TrucksMapMovingSystemController.h"
#include "world/traps/MovementTrap.h"

namespace Brawnex::World::test {
namespace {

using engine::Vector3;

class TrucksRoadTest : public engine::test::EngineFixture {
protected:
    static engine::Transform* Point(const std::string& name, const Vector3& at,
                                    bool active = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetActive(active);
        return go->transform();
    }
    /// A road 100 m long along -z, from z 100 to z 0.
    engine::Transform* start = Point("Start", {0, 0, 100});
    engine::Transform* end = Point("End", {0, 0, 0});

    static int ActiveCount(const ElementSpawner& spawner) {
        int n = 0;
        for (const MapMovingElement& e : spawner.Elements()) n += e.IsElementActive() ? 1 : 0;
        return n;
    }
};

TEST_F(TrucksRoadTest, TheFirstSceneryIsOutOnTheFirstFrameAndAFullPoolWaitsForAnArrival) {
    EnvironmentsSpawner empty(start, end, {Point("A", {}, false), Point("B", {}, false)}, 10.0f,
                              50.0f, 50.0f);
    EXPECT_EQ(ActiveCount(empty), 0);
    RunFrames(1);
    empty.OnUpdate();
    EXPECT_EQ(ActiveCount(empty), 1);
    RunFrames(1);
    empty.OnUpdate();  // the next one waits 50 s
    EXPECT_EQ(ActiveCount(empty), 1);

    // Both on the road: nothing goes out until the one at z 10 (1 s from the end) arrives.
    EnvironmentsSpawner full(start, end, {Point("C", {0, 0, 10}), Point("D", {0, 0, 60})}, 10.0f,
                             0.0f, 0.0f);
    for (int frame = 0; frame < 45; ++frame) {
        RunFrames(1);
        full.OnUpdate();
    }
    EXPECT_EQ(ActiveCount(full), 2);
    EXPECT_GT(full.Elements()[0].ElementPosition().z, 0.5f);
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        full.OnUpdate();
    }
    EXPECT_EQ(ActiveCount(full), 2);  // C arrived, went off and came back at the start
    EXPECT_GT(full.Elements()[0].ElementPosition().z, 95.0f);
}

TEST_F(TrucksRoadTest, AnElementHalfWayAtStartFinishesInHalfTheRun) {
    engine::Transform* half = Point("Half", {0, 0, 50});
    EnvironmentsSpawner spawner(start, end, {half}, 4.0f, 100.0f, 100.0f);
    EXPECT_FLOAT_EQ(spawner.GetDistancePercent(half->position()), 0.5f);
    RunFrames(90);  // 1.8 s of the 2 s left
    EXPECT_TRUE(half->gameObject()->activeSelf());
    EXPECT_NEAR(half->position().z, 5.0f, 0.01f);  // the road's pace: 25 m/s
    RunFrames(11);
    EXPECT_FALSE(half->gameObject()->activeSelf());
    EXPECT_NEAR(half->position().z, 0.0f, 1e-4f);
}

TEST_F(TrucksRoadTest, ANewTileStartsOnceTheLastHasMovedTheSpacingLessFiveMetres) {
    // Tiles 0 and 1 are 20 m apart; the last tile of the pool is 5 m in.
    engine::Transform* spare = Point("Spare", {0, -1, 0}, false);
    GroundSpawner ground(start, end,
                         {Point("T0", {0, 0, 40}), Point("T1", {0, 0, 60}), spare,
                          Point("T3", {0, 0, 95})},
                         10.0f);  // 10 m/s
    EXPECT_FLOAT_EQ(ground.SpawnDistance(), 15.0f);
    for (int frame = 0; frame < 48; ++frame) {
        RunFrames(1);
        ground.OnUpdate();
    }
    EXPECT_FALSE(spare->gameObject()->activeSelf());  // T3 has moved 9.6 m
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1);
        ground.OnUpdate();
    }
    ASSERT_TRUE(spare->gameObject()->activeSelf());
    EXPECT_NEAR(spare->position().z, 100.0f, 0.5f);
    EXPECT_NEAR(spare->position().y, 0.0f, 1e-4f);  // on the road's line
}

TEST_F(TrucksRoadTest, TheTrucksGlideToLanesZeroAndOneDraggingTheirBeds) {
    std::vector<engine::Transform*> lanes = {Point("Lane0", {-3, 0, 0}), Point("Lane1", {3, 0, 0}),
                                             Point("Lane2", {9, 0, 0})};
    auto truck = [&](const std::string& name, float x) {
        engine::GameObject* mover = engine::GameObject::Create(name + "Mover");
        mover->transform()->SetPosition({x, 0, 0});
        auto* rb = mover->AddComponent<engine::Rigidbody>();
        rb->SetIsKinematic(true);
        rb->SetUseGravity(false);
        engine::GameObject* bed = engine::GameObject::Create(name + "Bed");
        bed->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* trap = bed->AddComponent<Traps::MovementTrap>();
        engine::GameObject* body = engine::GameObject::Create(name);
        body->transform()->SetPosition({x, 0, 0});
        auto* t = body->AddComponent<TruckController>();
        t->truck = body->transform();
        t->truckRigidbody = rb;
        t->movementTrap = trap;
        t->changeLineSpeedDuration = 1.0f;
        t->changeBridgePositionDuration = 2.0f;
        t->frontWheels = Point(name + "Wheel", {x, 0, 2});
        t->wheelRotationDirection = {1, 0, 0};
        return t;
    };
    TruckController* red = truck("Red", -4.0f);
    TruckController* yellow = truck("Yellow", 3.5f);
    auto* road = engine::GameObject::Create("Road")->AddComponent<TrucksMapMovingSystemController>();
    road->truckRed = red;
    road->truckYellow = yellow;
    for (engine::Transform* lane : lanes) road->trucksMovePoints.emplace_back(lane);
    road->wheelsRotationSpeed = 30.0f;
    road->groundStartPosition = start;
    road->groundEndPosition = end;
    road->ground = {Point("G0", {0, 0, 20}), Point("G1", {0, 0, 40})};

    RunFrames(1);
    EXPECT_EQ(road->TruckLane(*red), 0);
    EXPECT_EQ(road->TruckLane(*yellow), 1);
    EXPECT_EQ(red->MovePoint(), lanes[0]);
    EXPECT_TRUE(red->IsCharacterMovements());
    // Twice the way left, toward the lane.
    EXPECT_NEAR(red->movementTrap->directionMight.x, 2.0f, 1e-4f);
    EXPECT_NEAR(yellow->movementTrap->directionMight.x, -1.0f, 1e-4f);

    RunFrames(55);  // past the 1 s glide
    EXPECT_FALSE(red->IsCharacterMovements());
    EXPECT_EQ(red->movementTrap->directionMight, Vector3{});
    EXPECT_NEAR(red->truck->position().x, -3.0f, 1e-3f);
    EXPECT_NEAR(yellow->truck->position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(red->frontWheels->localEulerAngles().x, 30.0f * 56 * kFrame, 0.5f);

    // The routine: adjacent trucks with red on lane 0 and no chance of a
    // joint change: yellow moves one lane out.
    road->chanceOneTimePositionChange = -1.0f;
    road->ChangeTrucksPositions();
    EXPECT_EQ(road->TruckLane(*red), 0);
    EXPECT_EQ(road->TruckLane(*yellow), 2);
    EXPECT_EQ(yellow->MovePoint(), lanes[2]);
}

}  // namespace
}  // namespace Brawnex::World::test
