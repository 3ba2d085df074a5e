// Water: an awake fighter wading in slows by the depth of its main body and
// drowns at the maximum depth; a knocked-out one thrown in dies at once;
// leaving restores its speed; a disabled water ignores who enters, and
// enabling it drowns every wader.

#include "world/traps/WaterTrap.h"

#include <gtest/gtest.h>

#include "tests/world/traps/TrapsTestSupport.h"

namespace Brawnex::Traps::test {
namespace {

class WaterTrapTest : public TrapsFixture {
protected:
    WaterTrapTest() {
        water->trapCollider = water->GetComponent<engine::BoxCollider>();
        water->maxWaterDepth = 1.0f;
        water->slowdownSpeedCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
        water->deathType = DeathType::Type::Water;
        water->killSound = DeathSounds::FallInWater;
        RunFrames(1);
    }
    /// Stands the fighter with its main body `depth` m under the surface.
    static void Wade(TrapFighter& fighter, float depth) { fighter.MoveTo({0, -1 - depth, 0}); }

    // 4 m across, its surface at y 0.
    WaterTrap* water = MakeTrap<WaterTrap>("Water", {0, -1, 0}, {4, 2, 4});
};

TEST_F(WaterTrapTest, AWaderSlowsByDepthDrownsAtTheMaximumAndGetsItsSpeedBackOnLeaving) {
    EXPECT_FLOAT_EQ(water->WaterLevel(), 0.0f);
    TrapFighter fighter("Wader", {-6, 0, 0}, 0.9f);
    RunFrames(1);
    Wade(fighter, 0.5f);
    RunFrames(2);
    EXPECT_EQ(water->Characters().size(), 1u);
    EXPECT_NEAR(fighter.motion->moveSpeedMultiplier, 0.6f, 1e-4f);
    EXPECT_FALSE(fighter.Dead());
    Wade(fighter, 0.95f);
    RunFrames(1);
    EXPECT_FALSE(fighter.Dead());
    fighter.MoveTo({-6, 0, 0});
    RunFrames(2);
    EXPECT_FLOAT_EQ(fighter.motion->moveSpeedMultiplier, 0.9f);
    EXPECT_TRUE(water->Characters().empty());

    Wade(fighter, 0.5f);
    RunFrames(2);
    Wade(fighter, 1.3f);  // deeper than the maximum counts as the maximum
    RunFrames(1);
    ASSERT_EQ(fighter.live->deaths.size(), 1u);
    EXPECT_EQ(fighter.live->deaths[0].type, DeathType::Type::Water);
    EXPECT_EQ(fighter.live->deaths[0].sound, DeathSounds::FallInWater);
    EXPECT_NEAR(fighter.motion->moveSpeedMultiplier, 0.2f, 1e-4f);
}

TEST_F(WaterTrapTest, AKnockedOutFighterThrownInDiesAtOnce) {
    TrapFighter fighter("KnockedOut", {-6, 0, 0});
    fighter.conscious->conscious = false;
    RunFrames(1);
    Wade(fighter, 0.1f);
    RunFrames(1);
    ASSERT_EQ(fighter.live->deaths.size(), 1u);
    EXPECT_EQ(fighter.live->deaths[0].type, DeathType::Type::Water);
    EXPECT_TRUE(water->Characters().empty());
}

TEST_F(WaterTrapTest, DisabledWaterIgnoresWhoEntersAndEnablingDrownsEveryWader) {
    TrapFighter wader("Wader", {-6, 0, 0}), late("Late", {6, 0, 0});
    RunFrames(1);
    Wade(wader, 0.3f);
    RunFrames(2);
    water->SetTrapEnabled(false);
    late.MoveTo({1, -1.3f, 0});
    RunFrames(2);
    EXPECT_EQ(water->Characters().size(), 1u);  // the wader only
    EXPECT_FLOAT_EQ(late.motion->moveSpeedMultiplier, 1.0f);
    water->SetTrapEnabled(true);
    EXPECT_TRUE(wader.Dead());
    EXPECT_FALSE(late.Dead());
}

TEST_F(WaterTrapTest, WaterThatCannotBeMeasuredIsReportedAndSlowsNobody) {
    auto* shallow = MakeTrap<WaterTrap>("Shallow", {10, -1, 0}, {4, 2, 4});
    shallow->trapCollider = shallow->GetComponent<engine::BoxCollider>();
    shallow->maxWaterDepth = 0;
    RunFrames(1);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"WaterTrap \"Shallow\": maxWaterDepth must be above 0; its "
                                       "water slows and drowns nobody"});
    TrapFighter fighter("Wader", {10, -1.5f, 0});
    RunFrames(3);
    EXPECT_EQ(shallow->Characters().size(), 1u);
    EXPECT_FLOAT_EQ(fighter.motion->moveSpeedMultiplier, 1.0f);
    EXPECT_FALSE(fighter.Dead());
}

}  // namespace
}  // namespace Brawnex::Traps::test
