// An awake fighter made from the fighter template that has slipped into the
// laboratory's acid channel by its south rim, its arms over the floor, and
// walks back at the floor as a fighter chasing an opponent there does, at the
// pace the acid leaves it: it does not hang at the rim out of every reach,
// but sinks and drowns, or climbs back out.

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "fighters/body/BodyMode.h"
#include "tests/support/fighters/TemplateFighter.h"
#include "tests/support/world/ArenaGameFixture.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/traps/WaterTrap.h"

namespace Brawnex::Traps::test {
namespace {

using Characters::CharacterType;

/// What the motion component does with a fighter's speed multiplier each
/// physics step, walking south at full pace (move speed 150 a step).
class WadingWalker : public engine::MonoBehaviour {
public:
    engine::Rigidbody* body = nullptr;
    const Characters::test::RecordingMotion* motion = nullptr;
    void FixedUpdate() override {
        const float speed = 3.0f * motion->moveSpeedMultiplier;
        body->SetVelocity({0, body->velocity().y, -speed});
    }
};

class AcidChannelRimTest : public Locations::test::ArenaGameFixture {};

TEST_F(AcidChannelRimTest, AFighterWalkingBackAtTheRimDrownsOrClimbsOut) {
    Compose(0);
    Begin(LocationTypes::Laboratory);
    RunFrames(5);
    const auto acid = InScene<WaterTrap>(engine::SceneManager::GetSceneByName("Laboratory"));
    ASSERT_EQ(acid.size(), 1u);
    const float rim = 4.0f;  // the channel's south side

    // Facing south along the rim, feet under the floor, a little way out;
    // each placement left the fighter hanging with its hips over the acid
    // where it waded at 0.8 of its pace.
    struct Placement {
        float x, feet, out;
    };
    for (const Placement& p : {Placement{-3.0f, -0.7f, 0.15f}, Placement{-3.0f, -0.5f, 0.35f},
                               Placement{0.0f, -0.9f, 0.35f}, Placement{0.0f, -0.5f, 0.25f},
                               Placement{2.0f, -0.7f, 0.25f}, Placement{2.0f, -0.5f, 0.15f}}) {
        SCOPED_TRACE(testing::Message() << "x " << p.x << " feet " << p.feet << " out " << p.out);
        FighterFakes fakes;
        auto fighter = std::make_unique<Characters::test::TemplateFighter>(
            Vector3(p.x, p.feet, rim + p.out),
            [&](engine::DiContainer& c, Characters::CharacterControl&) {
                fakes.Rebind(c);
                c.Rebind<CharacterType>().FromInstance(CharacterType::PlayerAI);
            },
            engine::Quaternion::Euler(0, 180, 0));
        ASSERT_TRUE(fighter->control);
        fakes.Attach(*fighter->control);
        fighter->Body().SetBodyMode(Characters::BodyMode::Walk);
        fighter->animation->PlayAnimation(Characters::FighterCharacterAnimationType::Action::Move,
                                          true);
        auto* walker = fighter->root->AddComponent<WadingWalker>();
        walker->body = fighter->control->CharacterRigidbody();
        walker->motion = fakes.motion.get();
        Seconds(8);

        const Vector3 hips = fighter->control->CharacterRigidbody()->position();
        const bool drowned = !fakes.live->deaths.empty();
        const bool onFloor = hips.y > 0.4f && hips.z < rim;
        EXPECT_TRUE(drowned || onFloor)
            << "hips at (" << hips.x << ", " << hips.y << ", " << hips.z << ")";
        engine::Object::Destroy(fighter->root);
        RunFrames(2);
    }
}

}  // namespace
}  // namespace Brawnex::Traps::test
