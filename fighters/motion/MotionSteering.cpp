/*
 * Turns a requested direction into a gradual turn of the body in three steps: FacingVector picks a
 * direction on the ground plane, FacingAngle converts it to degrees, and SteerHipJoint blends the
 * hip joint's target rotation towards that angle. The steps keep no state and do not call each
 * other, so the caller passes each result on to the next.
 */
#include "fighters/motion/MotionSteering.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::Characters {

namespace {

// A target without a consciousness component counts as no target, while a fighter without a
// pick-up component counts as empty-handed.
bool ShouldAimAt(const ICharacterEntity& fighter, const ICharacterEntity* target) {
    if (!target) return false;
    const ICharacterConsciousEffectComponent* conscious =
        target->CharacterConsciousEffectComponent();
    if (!conscious || !conscious->IsConscious()) return false;
    const ICharacterPickUpComponent* pickUp = fighter.CharacterPickUpComponent();
    return !pickUp || !pickUp->HasActiveItem();
}

}  // namespace

engine::Vector2 MotionSteering::FacingVector(const ICharacterEntity& fighter,
                                             const engine::Vector3& direction,
                                             float lookupDistance) {
    engine::Rigidbody* body = fighter.CharacterRigidbody();
    engine::Vector2 facing(direction.x, direction.z);
    // A zero direction would give atan2(0, 0), the same angle however the fighter stands, so a
    // forward vector replaces it.
    if (engine::Mathf::Approximately(direction.magnitude(), 0.0f)) {
        const engine::Vector3 forward =
            body ? body->transform()->forward() : engine::Vector3::forward();
        facing = {forward.x, forward.z};
    }
    const ICharacterAttackComponent* attack = fighter.CharacterAttackComponent();
    const ICharacterEntity* target = attack ? attack->AttackTarget() : nullptr;
    // ShouldAimAt rejects a null target, so it has to come before the target is dereferenced.
    if (body && ShouldAimAt(fighter, target) && target->CharacterRigidbody()) {
        const engine::Vector3 own = body->transform()->position();
        const engine::Vector3 theirs = target->CharacterRigidbody()->transform()->position();
        if (engine::Vector3::Distance(own, theirs) < lookupDistance) {
            // Normalizing happens before y is dropped, so a target at another height gives a
            // facing shorter than 1; FacingAngle depends only on the ratio of the two parts.
            const engine::Vector3 toTarget = (theirs - own).normalized();
            facing = {toTarget.x, toTarget.z};
        }
    }
    return facing;
}

float MotionSteering::FacingAngle(const engine::Vector2& facing) {
    return engine::Mathf::Atan2(facing.y, facing.x) * engine::Mathf::Rad2Deg;
}

void MotionSteering::SteerHipJoint(engine::ConfigurableJoint* hipJoint, float angle,
                                   float progress) {
    if (!hipJoint) return;
    // Facing +z gives 90 + 270 = 360, the identity rotation; facing +x gives 0 + 270 = 270.
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, angle + 270.0f, 0.0f);
    hipJoint->SetTargetRotation(
        engine::Quaternion::Lerp(hipJoint->targetRotation(), facing, progress));
}

}  // namespace Brawnex::Characters
