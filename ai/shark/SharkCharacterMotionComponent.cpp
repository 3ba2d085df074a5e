/*
 * Moves and turns the shark's rigid body from its base speeds and the current multipliers. Both
 * actions read the body anew on each call and do nothing to it when it is missing. Rotate also
 * reports the turn to the animation component.
 */
#include "ai/shark/SharkCharacterMotionComponent.h"

#include "ai/shark/SharkAnimationType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"

namespace Brawnex::AI {

SharkCharacterMotionComponent::SharkCharacterMotionComponent(
    Characters::ICharacterEntity& entity, const SharkParameters& parameters,
    const Characters::IDataHoldable<Characters::CharacterPhysicalData>& physical)
    : characterEntity(entity), sharkParameters(parameters), physicalData(physical.Data()) {}

float SharkCharacterMotionComponent::MoveSpeed() const {
    return sharkParameters.BaseMoveSpeed * speedMultiplier;
}

float SharkCharacterMotionComponent::RotationSpeed() const {
    return sharkParameters.BaseRotationSpeed * speedRotationMultiplier;
}

// The direction is not normalised, so its length scales the speed, and a zero direction stops the
// body, vertical motion included.
void SharkCharacterMotionComponent::Move(const engine::Vector3& direction) {
    engine::Rigidbody* body = physicalData.CharacterRigidbody();
    if (!body) return;
    body->SetVelocity(direction * sharkParameters.BaseMoveSpeed * speedMultiplier *
                      engine::Time::deltaTime());
}

void SharkCharacterMotionComponent::Rotate(const engine::Vector3& direction) {
    // Stored before the body check, so RotationDirection is up to date even without a body.
    rotationDirection = direction;
    engine::Rigidbody* body = physicalData.CharacterRigidbody();
    if (!body) return;
    // This is a fraction of the remaining turn, not an angle: speed 5 with a step of 0.02 s gives
    // 0.1, a tenth of what is left, so the turn slows as it nears the goal.
    rotationProgress =
        sharkParameters.BaseRotationSpeed * speedRotationMultiplier * engine::Time::deltaTime();
    // A zero progress leaves the body as it is (the look rotation of a zero
    // direction is no turn to make either).
    if (rotationProgress > 0.0f && direction.sqrMagnitude() > 0.0f)
        body->SetRotation(engine::Quaternion::Lerp(
            body->rotation(), engine::Quaternion::LookRotation(direction, engine::Vector3::up()),
            rotationProgress));
    using Animation =
        Characters::ICharacterAnimationComponent<SharkAnimationType::Action, SharkAnimationType::Value>;
    // The cast gives null for a missing component or one with other action types, and no value is
    // sent. For a unit direction x is 0 straight ahead and 1 fully to the right.
    if (auto* animation = dynamic_cast<Animation*>(characterEntity.CharacterAnimationComponent()))
        animation->SetAnimationValue(SharkAnimationType::Value::Rotation,
                                     body->transform()->InverseTransformDirection(direction).x);
}

}  // namespace Brawnex::AI
