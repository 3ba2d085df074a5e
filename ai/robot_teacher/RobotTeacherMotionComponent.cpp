/*
 * Turns requested directions into body velocity and rotation, one physics step at a time. Move and
 * Rotate are independent of each other and do nothing without a rigid body; both also pass a value
 * to the animation. The speed multipliers and the walk flag are set from outside and shape later
 * calls, and lerpedDirection carries the slide from one step to the next.
 */
#include "ai/robot_teacher/RobotTeacherMotionComponent.h"

#include <algorithm>

#include "ai/robot_teacher/RobotTeacherAnimationType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/contracts/components/ICharacterSpawnComponent.h"
#include "world/items/FighterPickableItemController.h"

namespace Brawnex::AI {

namespace {

// The single-precision value of 1e-10.
constexpr float kZeroSqrMagnitude = 9.9999994e-11f;
// Ground with this grip or less is slippery.
constexpr float kSlipperyFriction = 0.7f;

using Animation = Characters::ICharacterAnimationComponent<RobotTeacherAnimationType::Action,
                                                           RobotTeacherAnimationType::Value>;

// Does nothing when the entity's animation component is missing or of another kind.
void SetAnimationValue(Characters::ICharacterEntity& entity, RobotTeacherAnimationType::Value kind,
                       float value) {
    if (auto* animation = dynamic_cast<Animation*>(entity.CharacterAnimationComponent()))
        animation->SetAnimationValue(kind, value);
}

}  // namespace

RobotTeacherMotionComponent::RobotTeacherMotionComponent(
    Characters::ICharacterEntity& entity, const RobotTeacherParameters& parameters,
    const Characters::IDataHoldable<Characters::CharacterPhysicalData>& physical)
    : characterEntity(entity), robotTeacherParameters(parameters), physicalData(physical.Data()) {}

float RobotTeacherMotionComponent::MoveSpeed() const {
    return robotTeacherParameters.BaseMoveSpeed() * speedMultiplier;
}

float RobotTeacherMotionComponent::RotationSpeed() const {
    const float speed = isWalk ? robotTeacherParameters.BaseRotationSpeed()
                               : robotTeacherParameters.SearchTargetRotationSpeed();
    return speed * speedRotationMultiplier;
}

// A target without a rigid body also falls through to the spawn point. The result is null when
// there is no spawn component either, so callers must check it.
engine::Transform* RobotTeacherMotionComponent::Target() const {
    if (const auto* attack = characterEntity.CharacterAttackComponent())
        if (Characters::ICharacterEntity* target = attack->AttackTarget())
            if (engine::Rigidbody* body = target->CharacterRigidbody()) return body->transform();
    const auto* spawn = characterEntity.CharacterSpawnComponent();
    return spawn ? spawn->SpawnPoint() : nullptr;
}

void RobotTeacherMotionComponent::Move(const engine::Vector3& direction) {
    engine::Rigidbody* body = physicalData.CharacterRigidbody();
    if (!body) return;
    const auto* ground = characterEntity.CharacterRaycastComponent();
    const auto* pickUp = characterEntity.CharacterPickUpComponent();
    // Casting a null item gives null, so empty hands count as not carrying a fighter.
    const bool carriesFighter =
        pickUp && dynamic_cast<const Items::FighterPickableItemController*>(pickUp->PickedItem());
    const float step = engine::Time::deltaTime();
    engine::Vector3 drive = direction;
    float speed = robotTeacherParameters.BaseMoveSpeed() * speedMultiplier;
    if (ground && ground->IsOnGround() && ground->GroundFriction() <= kSlipperyFriction &&
        !carriesFighter) {
        // A slide starting from rest takes the request at once instead of building up from zero.
        // On firm ground the value is left alone, so a new slide goes on from where the last one
        // ended.
        if (lerpedDirection.sqrMagnitude() < kZeroSqrMagnitude) lerpedDirection = direction;
        // A request to stop blends four times more slowly than a request to move. At a step of
        // 0.02 s and a grip of 0.5, t is 0.02 when moving and 0.005 when stopping; at zero grip
        // the direction does not change at all.
        const float k = direction.sqrMagnitude() < kZeroSqrMagnitude ? 0.5f : 2.0f;
        const float t = std::clamp(step * ground->GroundFriction() * k, 0.0f, 1.0f);
        lerpedDirection = lerpedDirection + (direction - lerpedDirection) * t;
        drive = lerpedDirection;
        speed *= robotTeacherParameters.SlideMoveSpeedMultiplier();
    }
    const engine::Vector3 velocity = body->velocity();
    // The velocity itself is scaled by the step: speed 200 at 0.02 s gives 4 m/s, so another
    // physics step length changes how fast the robot drives. Keeping y leaves falling to the
    // physics.
    body->SetVelocity({drive.x * speed * step, velocity.y, drive.z * speed * step});
    SetAnimationValue(characterEntity, RobotTeacherAnimationType::Value::Move,
                      engine::Vector3(direction.x, 0.0f, direction.z).magnitude());
}

void RobotTeacherMotionComponent::Rotate(const engine::Vector3& direction) {
    rotationDirection = direction;
    engine::Rigidbody* body = physicalData.CharacterRigidbody();
    if (!body) return;
    engine::Transform* transform = body->transform();
    // A fraction of the remaining turn, not an angle: speed 5 at 0.02 s covers a tenth of it, so
    // the turn slows as it nears its end. The stored value is unclamped; the blend below limits it
    // to 1.
    rotationProgress = RotationSpeed() * engine::Time::deltaTime();
    // A zero vector has no heading to look along, so it is replaced by the identity rotation.
    const engine::Quaternion look =
        direction.sqrMagnitude() > 0.0f
            ? engine::Quaternion::LookRotation(direction, engine::Vector3::up())
            : engine::Quaternion::identity();
    body->SetRotation(
        engine::Quaternion::Lerp(body->rotation(), look, std::clamp(rotationProgress, 0.0f, 1.0f))
            .normalized());
    // The sideways part in the robot's own frame: 0 for straight ahead, with the sign telling left
    // from right.
    SetAnimationValue(characterEntity, RobotTeacherAnimationType::Value::Rotate,
                      transform->InverseTransformDirection(direction).x);
}

}  // namespace Brawnex::AI
