// A tail-grab carrier's swing with the shipped tuning, on a fighter made from
// the fighter template with the real motion: each physics step it walks and
// turns along its hips' forward turned by the swing speed, as the drop-enemy
// state steers it, with the held item's slower turning. The hip target eases
// only a fraction of the way to that direction each step, so the swing must
// ask far more than it turns: asking 6 degrees a step turned the carrier
// about 36 degrees a second, a walk round a circle some 5 m across that took
// carriers swinging by an open edge over it with their victims.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/motion/CharacterAutoRotationMotionComponent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFloor.h"
#include "tests/support/fighters/FakeCharacterComponents.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// Steers the motion as the swing does, every physics step.
class Swing : public engine::MonoBehaviour {
public:
    ICharacterMotionComponent* motion = nullptr;
    engine::Transform* hips = nullptr;
    const AiInputParameters* parameters = nullptr;
    void FixedUpdate() override {
        const Vector3 around =
            engine::Quaternion::AngleAxis(-parameters->RotationPlayerAroundSpeed(), hips->up()) *
            hips->forward();
        motion->Move(around * parameters->RotationPlayerAroundMoveMultiplier());
        motion->Rotate(around * parameters->RotationPlayerAroundRotationMultiplier());
    }
};

class CarrierSwing : public engine::test::EngineFixture {
protected:
    CarrierSwing() { RegisterGameTypes(); }
};

TEST_F(CarrierSwing, TheLongestSwingTurnsInPlaceAndStaysOnTheFloorBesideItsEdge) {
    auto settings = engine::Assets::Load<GameSettingsInstaller>("GameSettingsInstaller");
    ASSERT_NE(settings, nullptr);
    const CharacterBaseParameters tuning = settings->PlayerSettings.PlayerCharacterBaseParameters();
    for (const CharacterType kind : {CharacterType::PlayerAI, CharacterType::TutorialWeakWalkingAI,
                                     CharacterType::TutorialStrongWalkingAI}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_TRUE(settings->aiInputParametersByType.ContainsKey(kind));
        const AiInputParameters& parameters = settings->aiInputParametersByType.Get(kind);

        // A 10 m floor; the carrier faces its north edge from 1.5 m, as it
        // stands at an open edge's initiation point.
        engine::GameObject* floor = engine::test::CreateFloor(10);
        std::shared_ptr<CharacterAutoRotationMotionComponent> motion;
        TemplateFighter carrier({0, 0, 3.5f},
                                [&](engine::DiContainer& c, CharacterControl& control) {
                                    c.Rebind<CharacterBaseParameters>().FromInstance(tuning);
                                    motion = std::make_shared<CharacterAutoRotationMotionComponent>(
                                        control, control.CharacterBaseParameters(), control);
                                    c.Rebind<ICharacterMotionComponent>().FromInstance(motion);
                                });
        ASSERT_NE(carrier.control, nullptr);
        carrier.control->Initialize();
        // A fighter carrying another never slides: no ground under the fake sensing.
        auto* sensing = dynamic_cast<FakeRaycast*>(carrier.control->CharacterRaycastComponent());
        ASSERT_NE(sensing, nullptr);
        sensing->onGround = false;
        carrier.Body().SetBodyMode(BodyMode::Walk);
        RunFrames(25);  // settles standing
        motion->SetRotationSpeedMultiplier(tuning.TakeUpRotationSpeedMultiplier());
        auto* swing = carrier.root->AddComponent<Swing>();
        swing->motion = motion.get();
        swing->hips = carrier.Hips();
        swing->parameters = &parameters;

        const Vector3 start = carrier.Hips()->position();
        Vector3 last = carrier.Hips()->forward();
        float turned = 0, furthest = 0, lowest = start.y;
        const int longest = static_cast<int>(parameters.MaximumDegreesForDropItem()) - 1;
        for (int step = 0; step < longest; ++step) {
            RunFrames(1);
            const Vector3 hips = carrier.Hips()->position();
            const Vector3 now = carrier.Hips()->forward();
            turned += Vector3::SignedAngle({last.x, 0, last.z}, {now.x, 0, now.z}, Vector3::up());
            last = now;
            furthest =
                std::max(furthest, Vector3(hips.x - start.x, 0, hips.z - start.z).magnitude());
            lowest = std::min(lowest, hips.y);
        }
        // Two turns at least, to its left, round a spot the carrier hardly leaves.
        EXPECT_LT(turned, -720.0f);
        EXPECT_LT(furthest, 1.0f);
        EXPECT_GT(lowest, 0.5f);  // still on the floor, standing
        engine::Object::Destroy(carrier.root);
        engine::Object::Destroy(floor);
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Brawnex::Characters::test
