/*
 * Keeps a fighter with a weapon turning by steering it towards an angle set ahead of its own
 * current facing. Pick-up and drop events start and stop a tween that writes the lead angle, and
 * Rotate reads it on each call while a weapon is held. The steering itself is the base class's
 * SteerTowards.
 */
#include "fighters/motion/CharacterAutoRotationGrabItemMotionComponent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/motion/MotionSteering.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Characters {

// The three ramp values are copied here, so SetAutoRotationSpeedParameters can replace them
// without touching the shared parameters.
CharacterAutoRotationGrabItemMotionComponent::CharacterAutoRotationGrabItemMotionComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable)
    : CharacterAutoRotationMotionComponent(characterEntity, baseParameters,
                                           characterPhysicalDataHoldable),
      takeUpItemRotationSpeedStart(baseParameters.DefaultTakeUpItemRotationSpeedStart()),
      takeUpItemRotationSpeedEnd(baseParameters.DefaultTakeUpItemRotationSpeedEnd()),
      takeUpItemRotationSpeedDuration(baseParameters.DefaultTakeUpItemRotationSpeedDuration()) {}

CharacterAutoRotationGrabItemMotionComponent::~CharacterAutoRotationGrabItemMotionComponent() {
    // The ramp writes into this component.
    tween.Kill();
}

void CharacterAutoRotationGrabItemMotionComponent::Initialize() {
    CharacterAutoRotationMotionComponent::Initialize();
    // The pointer is kept so that DeInitialize unsubscribes from the same component, whatever the
    // entity returns by then.
    subscribedPickUp = characterEntity.CharacterPickUpComponent();
    if (!subscribedPickUp) return;
    onItemPickedHandle = subscribedPickUp->onItemPicked().Subscribe(
        [this](IPickableItemController& item) { OnItemPickedUp(item); });
    onItemDropHandle = subscribedPickUp->OnItemDrop().Subscribe(
        [this](IPickableItemController& item) { OnItemDrop(item); });
}

void CharacterAutoRotationGrabItemMotionComponent::DeInitialize() {
    CharacterAutoRotationMotionComponent::DeInitialize();
    if (subscribedPickUp) {
        subscribedPickUp->onItemPicked().Unsubscribe(onItemPickedHandle);
        subscribedPickUp->OnItemDrop().Unsubscribe(onItemDropHandle);
        subscribedPickUp = nullptr;
    }
    tween.Kill();
}

void CharacterAutoRotationGrabItemMotionComponent::SetAutoRotationSpeedParameters(float start,
                                                                                float end,
                                                                                float duration) {
    takeUpItemRotationSpeedStart = start;
    takeUpItemRotationSpeedEnd = end;
    takeUpItemRotationSpeedDuration = duration;
}

bool CharacterAutoRotationGrabItemMotionComponent::HoldsWeapon() const {
    const ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    if (!pickUp || !pickUp->HasActiveItem()) return false;
    IPickableItemController* item = pickUp->PickedItem();
    // The cast succeeds for items that also implement ICharacterWeapon; a held item of another
    // kind gives false and leaves the turning to the base class.
    return item && dynamic_cast<ICharacterWeapon*>(item);
}

void CharacterAutoRotationGrabItemMotionComponent::Rotate(const engine::Vector3& direction) {
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    if (!body || !HoldsWeapon()) {
        CharacterAutoRotationMotionComponent::Rotate(direction);
        return;
    }
    // The lead is measured from the hips' present forward, so the target moves on as the body
    // turns. With a lead of 30 degrees, hips that have turned 10 degrees find the target 10
    // degrees further on, still 30 ahead. The requested direction goes along just for the
    // animator's turn value.
    const engine::Transform* hips = body->transform();
    const engine::Vector3 spin =
        engine::Quaternion::AngleAxis(takeUpItemRotationSpeed, hips->up()) * hips->forward();
    SteerTowards(MotionSteering::FacingAngle({spin.x, spin.z}), direction);
}

void CharacterAutoRotationGrabItemMotionComponent::OnItemPickedUp(IPickableItemController&) {
    isItemTakeUp = true;
    takeUpItemRotationSpeed = 0;
    // The earlier ramp is stopped first, so that two ramps do not write the same angle.
    tween.Kill();
    tween = engine::Tween::To([start = takeUpItemRotationSpeedStart] { return start; },
                              [this](float value) { takeUpItemRotationSpeed = value; },
                              takeUpItemRotationSpeedEnd, takeUpItemRotationSpeedDuration);
}

void CharacterAutoRotationGrabItemMotionComponent::OnItemDrop(IPickableItemController&) {
    isItemTakeUp = false;
    // The angle keeps its last value; Rotate ignores it without a weapon, and the next pick-up
    // sets it back to 0.
    tween.Kill();
}

}  // namespace Brawnex::Characters
