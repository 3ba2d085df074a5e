// The ground sensing of fighters made from the template: standing on a floor
// of a given grip, falling, and landing on another fighter's body.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/di/TickableManager.h"
#include "engine/physics/BoxCollider.h"
#include "fighters/FighterTypes.h"
#include "fighters/damage/DamageGetterCollision.h"
#include "fighters/sensing/CharacterConeRaycastComponent.h"
#include "services/scene/CustomPhysicalMaterial.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/FrameTicker.h"
#include "tests/support/fighters/TemplateFighter.h"
#include "tests/support/fighters/TickDriver.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// A template fighter with the real sensing in its raycast slot, and a
/// damage getter naming it on every limb (its hittable body parts).
struct SensingFighter {
    std::shared_ptr<CharacterConeRaycastComponent> sensing;
    std::unique_ptr<TemplateFighter> fighter;

    SensingFighter(const Vector3& at, engine::TickableManager& ticks) {
        fighter = std::make_unique<TemplateFighter>(
            at, [&](engine::DiContainer& c, CharacterControl& control) {
                sensing = std::make_shared<CharacterConeRaycastComponent>(
                    control, CharacterBaseParameters{}, ticks, control);
                c.Rebind<ICharacterRaycastComponent>().FromInstance(sensing);
            });
        if (!fighter->control) return;
        for (auto* body : fighter->control->physicalData.PhysicsModel()
                              ->GetComponentsInChildren<engine::Rigidbody>())
            body->gameObject()->AddComponent<DamageGetterCollision>()->fighterCharacterControl =
                fighter->control;
        fighter->control->Initialize();
    }
};

class FighterGroundSensing : public engine::test::EngineFixture {
protected:
    FighterGroundSensing() {
        RegisterGameTypes();
        floor = engine::test::CreateFloor(200);
        floor->AddComponent<TickDriver>()->ticks = &ticks;
    }

    engine::TickableManager ticks;
    engine::GameObject* floor = nullptr;
};

TEST_F(FighterGroundSensing, AFighterSensesTheFloorItsGripAndAnotherFightersBody) {
    floor->AddComponent<CustomPhysicalMaterial>()->SetFriction(0.4f);
    SensingFighter a({0, 0, 0}, ticks);
    ASSERT_NE(a.fighter->control, nullptr);
    ASSERT_NE(a.fighter->control->physicalData.GroundRaycastPoint(), nullptr);
    // Before its first frame it senses nothing.
    EXPECT_FALSE(a.sensing->IsOnGround());
    EXPECT_FLOAT_EQ(a.sensing->GroundFriction(), 0.0f);

    // Standing (and stepping in place as it settles) it keeps its footing on
    // the slippery floor; its own legs never count as another fighter.
    Seconds(0.2f);
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames(1);
        ASSERT_TRUE(a.sensing->IsOnGround()) << "frame " << frame;
        ASSERT_FLOAT_EQ(a.sensing->GroundFriction(), 0.4f);
        ASSERT_FALSE(a.sensing->IsOnAnotherFighter());
    }

    // Thrown up, it is in the air with full grip; it lands on its feet again.
    for (auto* body : a.fighter->root->GetComponentsInChildren<engine::Rigidbody>())
        body->SetVelocity({0, 5, 0});
    Seconds(0.2f);
    EXPECT_FALSE(a.sensing->IsOnGround());
    EXPECT_FLOAT_EQ(a.sensing->GroundFriction(), 1.0f);
    Seconds(2);
    EXPECT_TRUE(a.sensing->IsOnGround());
    EXPECT_FLOAT_EQ(a.sensing->GroundFriction(), 0.4f);

    // A knocked-out fighter lies on the floor; its own body under its ground
    // point never counts as another fighter.
    SensingFighter b({3, 0, 0}, ticks);
    b.fighter->Body().SetBodyMode(BodyMode::Death);
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        ASSERT_FALSE(b.sensing->IsOnAnotherFighter()) << "frame " << frame;
    }
    // A fighter dropped onto its body stands on another fighter, whose body
    // grips as 1, until it slides off onto the floor.
    const Vector3 lying = b.fighter->Limb("Body")->position();
    SensingFighter c({lying.x, lying.y + 0.15f, lying.z}, ticks);
    int onOther = 0;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        EXPECT_TRUE(c.sensing->IsOnGround()) << "frame " << frame;
        if (c.sensing->IsOnAnotherFighter()) {
            ++onOther;
            EXPECT_FLOAT_EQ(c.sensing->GroundFriction(), 1.0f);
        }
    }
    EXPECT_GE(onOther, 8);
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
