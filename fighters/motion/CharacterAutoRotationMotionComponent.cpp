/*
 * Turns a requested direction into the main body's horizontal velocity and the hip joint's target
 * rotation, and reports both requests to the animator. Move and Rotate do not depend on each
 * other's results. Events of the live component change the state Move works with: a weapon hit
 * lowers a speed factor until a delayed call restores it, and a revival clears the smoothed
 * sliding direction. Initialize and DeInitialize bracket those subscriptions.
 */
#include "fighters/motion/CharacterAutoRotationMotionComponent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/animation/FighterAnimationRequests.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/motion/MotionSteering.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

CharacterAutoRotationMotionComponent::CharacterAutoRotationMotionComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable)
    : characterEntity(characterEntity),
      physicalData(characterPhysicalDataHoldable.Data()),
      characterBaseParameters(baseParameters),
      speedPercentAfterDamage(baseParameters.SpeedPercentAfterDamage()),
      speedPercentTime(baseParameters.SpeedPercentTime()) {}

CharacterAutoRotationMotionComponent::~CharacterAutoRotationMotionComponent() {
    // The delayed call writes into this component.
    speedPercentAfterDamageTween.Kill();
}

void CharacterAutoRotationMotionComponent::Initialize() {
    subscribedLive = characterEntity.CharacterLiveComponent();
    // Without a live component the fighter still moves and turns, but hits do not slow it and
    // revivals do not reset the slide.
    if (!subscribedLive) return;
    onAliveHandle = subscribedLive->OnPlayerAlive().Subscribe(
        [this](ICharacterEntity& character) { OnAliveCharacter(character); });
    onWeaponDamageHandle = subscribedLive->OnWeaponDamageReceived().Subscribe(
        [this](ICharacterEntity& character) { OnChangeSpeedByDamage(character); });
}

void CharacterAutoRotationMotionComponent::DeInitialize() {
    speedPercentAfterDamageTween.Kill();
    if (!subscribedLive) return;
    subscribedLive->OnPlayerAlive().Unsubscribe(onAliveHandle);
    subscribedLive->OnWeaponDamageReceived().Unsubscribe(onWeaponDamageHandle);
    subscribedLive = nullptr;
}

float CharacterAutoRotationMotionComponent::MoveSpeed() const {
    return characterBaseParameters.DefaultMoveSpeed() * moveSpeedMultiplier *
           speedAfterDamageMultiplier;
}

float CharacterAutoRotationMotionComponent::RotationSpeed() const {
    return characterBaseParameters.DefaultRotationSpeed() * rotationSpeedMultiplier;
}

bool CharacterAutoRotationMotionComponent::IsCarryingFighter() const {
    const ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    IPickableItemController* item = pickUp ? pickUp->PickedItem() : nullptr;
    return item && dynamic_cast<IFighterPickableItemController*>(item);
}

void CharacterAutoRotationMotionComponent::Move(const engine::Vector3& direction) {
    const float frameTime = engine::Time::deltaTime();
    const ICharacterRaycastComponent* raycast = characterEntity.CharacterRaycastComponent();
    // When this is true raycast is not null, which the sliding branch relies on. The carrying test
    // comes last, so its cast runs just on slippery ground.
    const bool sliding = raycast && raycast->IsOnGround() &&
                         raycast->GroundFriction() <= SLIDE_FRICTION && !IsCarryingFighter();
    engine::Vector3 horizontal;
    if (sliding) {
        // A zero smoothed direction takes the requested one at once, so the first sliding step has
        // full sliding speed instead of building up from rest.
        if (lerpedDirection == engine::Vector3::zero()) lerpedDirection = direction;
        const float rate = direction == engine::Vector3::zero() ? 0.5f : 2.0f;
        // At friction 0.5 and a step of 0.02 s, t is 0.02 with a direction and 0.005 without, so a
        // smoothed x of 1 falls to 0.995 in the first step after release. Friction 0 gives t = 0
        // and the slide keeps its direction. The clamp stops a long step from overshooting the
        // request.
        const float t = engine::Mathf::Clamp01(frameTime * raycast->GroundFriction() * rate);
        lerpedDirection = lerpedDirection + (direction - lerpedDirection) * t;
        const float speed =
            MoveSpeed() * characterBaseParameters.SlideMoveSpeedMultiplier() * frameTime;
        horizontal = {lerpedDirection.x * speed, 0.0f, lerpedDirection.z * speed};
    } else {
        // The step length is part of the velocity: speed 250 at a step of 0.02 s gives 5, and
        // direction (0.6, 0, 0.8) then gives x = 3 and z = 4. A different step length changes how
        // fast the fighter walks.
        const float speed = MoveSpeed() * frameTime;
        horizontal = {direction.x * speed, 0.0f, direction.z * speed};
    }
    // The body's own vertical velocity is written back, so walking does not cancel a fall.
    if (engine::Rigidbody* body = characterEntity.CharacterRigidbody())
        body->SetVelocity({horizontal.x, body->velocity().y, horizontal.z});
    // The animator gets the length of the requested direction, not of the smoothed one, so a
    // fighter coasting without input reports 0.
    FighterAnimationRequests::SetAnimationValue(
        characterEntity, FighterCharacterAnimationType::Value::Move,
        engine::Vector2(direction.x, direction.z).magnitude());
}

void CharacterAutoRotationMotionComponent::Rotate(const engine::Vector3& direction) {
    const engine::Vector2 facing = MotionSteering::FacingVector(
        characterEntity, direction, characterBaseParameters.LookupDistance());
    SteerTowards(MotionSteering::FacingAngle(facing), direction);
}

void CharacterAutoRotationMotionComponent::SteerTowards(float angle,
                                                        const engine::Vector3& direction) {
    // Computed afresh for each call, not accumulated.
    rotationProgress = RotationSpeed() * engine::Time::deltaTime();
    relativeTargetAngle = angle;
    MotionSteering::SteerHipJoint(physicalData.HipJoint(), angle, rotationProgress);
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    // The x part in the body's own space is the sideways share of the request: 0 when it points
    // straight ahead, and of opposite sign for the two sides. It is 0 without a body.
    const float turn = body ? body->transform()->InverseTransformDirection(direction).x : 0.0f;
    FighterAnimationRequests::SetAnimationValue(characterEntity,
                                                FighterCharacterAnimationType::Value::Rotate, turn);
}

void CharacterAutoRotationMotionComponent::OnAliveCharacter(ICharacterEntity&) {
    // A slide from before the knock-out must not carry on; the next sliding step takes up its
    // requested direction afresh.
    lerpedDirection = engine::Vector3::zero();
}

void CharacterAutoRotationMotionComponent::OnChangeSpeedByDamage(ICharacterEntity&) {
    // The factor is assigned, not multiplied, so hits do not stack: at 0.5 a second hit leaves
    // 0.5, not 0.25. Killing the pending call restarts the time: with 2 seconds and hits at 0 and
    // 1.5, full speed returns at 3.5.
    speedAfterDamageMultiplier = speedPercentAfterDamage;
    speedPercentAfterDamageTween.Kill();
    speedPercentAfterDamageTween =
        engine::Tween::DelayedCall(speedPercentTime, [this] { speedAfterDamageMultiplier = 1; });
}

}  // namespace Brawnex::Characters
