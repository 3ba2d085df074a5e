/*
 * Steers the hip joint towards a facing and leaves the body's velocity alone, with no
 * subscriptions or timers to manage.
 */
#include "fighters/motion/CharacterTutorialMotionComponent.h"

#include "engine/core/Time.h"
#include "fighters/motion/MotionSteering.h"

namespace Brawnex::Characters {

// The turning speed is copied once, so later changes to the parameters do not reach this bot; the
// rotation multiplier still does, as RotationSpeed applies it on each call.
CharacterTutorialMotionComponent::CharacterTutorialMotionComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable)
    : characterEntity(characterEntity),
      physicalData(characterPhysicalDataHoldable.Data()),
      rotationSpeed(baseParameters.DefaultRotationSpeed()) {}

void CharacterTutorialMotionComponent::Rotate(const engine::Vector3& direction) {
    const engine::Vector2 facing =
        MotionSteering::FacingVector(characterEntity, direction, LOOKUP_DISTANCE);
    rotationProgress = RotationSpeed() * engine::Time::deltaTime();
    MotionSteering::SteerHipJoint(physicalData.HipJoint(), MotionSteering::FacingAngle(facing),
                                  rotationProgress);
}

}  // namespace Brawnex::Characters
