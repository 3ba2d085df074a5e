// The toss flight on a one-body fighter: the kick, the steps towards the
// target, arrival, the time bound, a second toss and stopping.

#include "fighters/toss/CharacterTossComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/support/fighters/StubFighter.h"
#include "tests/support/fighters/TickDriver.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

class TossTest : public engine::test::EngineFixture {
protected:
    TossTest() {
        RegisterGameTypes();
        engine::GameObject::Create("Ticks")->AddComponent<TickDriver>()->ticks = &ticks;
        stub.body->SetMass(2);
    }
    void MoveTo(const Vector3& at) { stub.root->transform()->SetPosition(at); }

    std::shared_ptr<RecordingConscious> conscious = std::make_shared<RecordingConscious>();
    std::shared_ptr<RecordingMotion> motion = std::make_shared<RecordingMotion>();
    StubFighter stub{"Fighter", {}, CharacterType::Player,
                     [this](engine::DiContainer& c, StubFighter&) {
                         c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(conscious);
                         c.Rebind<ICharacterMotionComponent>().FromInstance(motion);
                     }};
    engine::TickableManager ticks;
    CharacterTossComponent toss{*stub.control, ticks};
};

TEST_F(TossTest, AFlightKicksThenStepsTowardsTheTargetUntilWithinTwentyCentimetres) {
    stub.body->SetVelocity({1, 0, 0});
    toss.Fly({3, 0, 4}, {0, 5, 1});
    EXPECT_EQ(conscious->uncontrollable, 1);
    EXPECT_EQ(stub.body->velocity(), Vector3(1, 10, 2));  // the kick times the mass
    EXPECT_TRUE(toss.IsTossActive());
    // The first step runs at once, then one each frame.
    ASSERT_EQ(motion->moves.size(), 1u);
    EXPECT_EQ(motion->moves[0], Vector3(0.6f, 0, 0.8f));
    RunFrames(3);
    EXPECT_EQ(motion->moves.size(), 4u);

    // Above the point, however high, is there.
    MoveTo({2.9f, 7, 3.9f});
    RunFrames(1);
    EXPECT_EQ(motion->moves.size(), 4u);
    EXPECT_FALSE(toss.IsTossActive());
    EXPECT_EQ(conscious->controllable, 1);
    EXPECT_EQ(ticks.Count(), 0u);
    RunFrames(5);
    EXPECT_EQ(motion->moves.size(), 4u);

    // Stopping once the flight is over gives control back again.
    toss.StopFly();
    EXPECT_EQ(conscious->controllable, 2);
}

TEST_F(TossTest, AFighterAlreadyThereGetsControlBackAtOnce) {
    MoveTo({5, 0, 5});
    toss.Fly({5.1f, -3, 5.1f}, {0, 2, 0});
    EXPECT_EQ(stub.body->velocity(), Vector3(0, 4, 0));
    EXPECT_TRUE(motion->moves.empty());
    EXPECT_EQ(conscious->controllable, 1);
    EXPECT_FALSE(toss.IsTossActive());  // not left flagged as flying
}

TEST_F(TossTest, AFlightThatNeverArrivesEndsAfterItsTimeBound) {
    toss.Fly({10, 0, 0}, {});
    const int frames = static_cast<int>(CharacterTossComponent::MAX_FLIGHT_TIME / kFrame);
    RunFrames(frames - 2);
    EXPECT_TRUE(toss.IsTossActive());
    EXPECT_EQ(conscious->controllable, 0);
    RunFrames(3);
    EXPECT_FALSE(toss.IsTossActive());
    EXPECT_EQ(conscious->controllable, 1);
    EXPECT_EQ(ticks.Count(), 0u);
}

TEST_F(TossTest, ASecondTossReplacesTheFirst) {
    toss.Fly({10, 0, 0}, {});
    RunFrames(static_cast<int>(CharacterTossComponent::MAX_FLIGHT_TIME / kFrame) - 10);
    toss.Fly({0, 0, -10}, {0, 1, 0});
    EXPECT_EQ(conscious->uncontrollable, 2);
    EXPECT_EQ(ticks.Count(), 1u);
    EXPECT_EQ(motion->moves.back(), Vector3(0, 0, -1));
    // The new flight has its own time, and arriving at the first target no
    // longer ends it.
    RunFrames(20);
    EXPECT_TRUE(toss.IsTossActive());
    MoveTo({10, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(toss.IsTossActive());
    EXPECT_NEAR(motion->moves.back().x, -0.7071f, 1e-3f);  // towards the second target
    EXPECT_NEAR(motion->moves.back().z, -0.7071f, 1e-3f);
    MoveTo({0, 3, -10});
    RunFrames(1);
    EXPECT_FALSE(toss.IsTossActive());
    EXPECT_EQ(conscious->controllable, 1);
}

TEST_F(TossTest, StopFlyEndsAFlightAndDoesNothingBeforeTheFirst) {
    toss.StopFly();
    EXPECT_EQ(conscious->controllable, 0);
    toss.Fly({10, 0, 0}, {});
    RunFrames(2);
    toss.StopFly();
    EXPECT_FALSE(toss.IsTossActive());
    EXPECT_EQ(conscious->controllable, 1);
    const size_t moves = motion->moves.size();
    RunFrames(2);
    EXPECT_EQ(motion->moves.size(), moves);

    // De-initialising stops a flight where it is.
    toss.Fly({10, 0, 0}, {});
    toss.DeInitialize();
    EXPECT_EQ(ticks.Count(), 0u);
    EXPECT_EQ(conscious->controllable, 1);
}

}  // namespace
}  // namespace Brawnex::Characters::test
