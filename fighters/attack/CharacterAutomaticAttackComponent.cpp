/*
 * Turns each Attack call into an on or off state for the punch and passes that state to the
 * animation and the body mode. Attack and StopAttack write isAttackActive, and
 * RefreshAttackAnimation then reads it, so the flag has to be set before the refresh. The hand
 * limbs are gathered once, in the constructor, so the body parts control must already be in the
 * body data by then. Initialize separately hands the collider settings to the damage dealers.
 */
#include "fighters/attack/CharacterAutomaticAttackComponent.h"

#include <algorithm>
#include <limits>

#include "engine/math/Vector3.h"
#include "fighters/animation/FighterAnimationRequests.h"
#include "fighters/body/BodyPart.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/damage/DamageCollisionsControl.h"

namespace Brawnex::Characters {

namespace {

// A fighter without the conscious component counts as unconscious, so it is never punched and its
// own fists are not switched on.
bool IsConscious(const ICharacterEntity& fighter) {
    const ICharacterConsciousEffectComponent* conscious =
        fighter.CharacterConsciousEffectComponent();
    return conscious && conscious->IsConscious();
}

/// The hand parts whose limbs the punch does not drive: the upper arms and
/// the fingers.
bool IsPunchLimb(BodyPart::Part part) {
    using P = BodyPart::Part;
    return part != P::LeftUpperArm && part != P::RightUpperArm && part != P::RightHandFingers &&
           part != P::LeftHandFingers;
}

}  // namespace

CharacterAutomaticAttackComponent::CharacterAutomaticAttackComponent(
    ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
    ICharacterCalculatableParamsComponent& calculatableParamsComponent,
    IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
    IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable,
    const ColliderParameters& colliderParameters)
    : characterEntity(characterEntity),
      baseParameters(baseParameters),
      bodyData(characterBodyDataHoldable.Data()),
      physicalData(characterPhysicalDataHoldable.Data()),
      colliderParameters(colliderParameters) {
    // The calculated damage is read only here. A later change of the parameters does not reach
    // this component unless the damage is set again.
    SetDamage(calculatableParamsComponent.Damage());
    InitializeLimbs();
}

void CharacterAutomaticAttackComponent::Initialize() {
    if (DamageCollisionsControl* damageCollisions = physicalData.DamageCollisionsControl()) {
        damageCollisions->SetBodyDamageDealersParameters(baseParameters.BodyDamageCollidersData());
        damageCollisions->SetArmsDamageDealersParameters(baseParameters.HandsDamageCollidersData());
    }
}

void CharacterAutomaticAttackComponent::SetDamage(float value) {
    // A value of -5 is stored as 0, and positive infinity as the largest finite float.
    damage = std::clamp(value, 0.0f, std::numeric_limits<float>::max());
}

void CharacterAutomaticAttackComponent::InitializeLimbs() {
    CharacterBodyPartsControl* body = bodyData.BodyPartsControl();
    if (!body) return;
    for (CharacterBodyPartData& part : body->HandParts()) {
        if (!IsPunchLimb(part.BodyPart())) continue;
        handsLimbs.push_back(part.AnimatedLimb());
    }
}

void CharacterAutomaticAttackComponent::Attack() {
    if (!isHandAttackEnable) return;
    bool inReach = false;
    // AttackTarget is virtual and an override may search all fighters on each call, so the result
    // is kept for the whole decision.
    ICharacterEntity* target = AttackTarget();
    if (target && IsConscious(*target) && bodyData.RightHandControl().IsFree() &&
        bodyData.LeftHandControl().IsFree()) {
        engine::Rigidbody* own = characterEntity.CharacterRigidbody();
        engine::Rigidbody* theirs = target->CharacterRigidbody();
        // The limit is inclusive: with a reach of 2, a target at 2.0 is punched and one at 2.1 is
        // not. If either fighter lacks a rigid body, the target counts as out of reach.
        inReach = own && theirs &&
                  engine::Vector3::Distance(own->transform()->position(),
                                            theirs->transform()->position()) <= AttackReach();
    }
    // Written on both outcomes, so a lost target or an occupied hand ends the punch at the next
    // enabled call, without StopAttack.
    isAttackActive = inReach;
    RefreshAttackAnimation();
}

void CharacterAutomaticAttackComponent::StopAttack() {
    isAttackActive = false;
    RefreshAttackAnimation();
}

void CharacterAutomaticAttackComponent::EnableHandAttack() {
    isHandAttackEnable = true;
    // The dealers are not switched on later by this call: a fighter that was unconscious here
    // needs another call once it is conscious.
    if (!IsConscious(characterEntity)) return;
    bodyData.RightHandControl().ActivateHandDamageDealer();
    bodyData.LeftHandControl().ActivateHandDamageDealer();
}

void CharacterAutomaticAttackComponent::DisableHandAttack() {
    isHandAttackEnable = false;
    // Unlike enabling, this has no conscious check, so the fists of an unconscious fighter are
    // switched off too.
    bodyData.RightHandControl().DeactivateHandDamageDealer();
    bodyData.LeftHandControl().DeactivateHandDamageDealer();
    RefreshAttackAnimation();
}

void CharacterAutomaticAttackComponent::RefreshAttackAnimation() {
    // The flag goes along as the status of the Punch action, so the same request serves both the
    // start and the end of the punch.
    FighterAnimationRequests::PlayAnimation(
        characterEntity, FighterCharacterAnimationType::Action::Punch, isAttackActive);
    SetAnimatedLimbsEnabled(true);
    // Fight is only entered here. When the punch ends, the body keeps its current mode.
    if (isAttackActive)
        if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl())
            body->SetBodyMode(BodyMode::Fight);
}

void CharacterAutomaticAttackComponent::SetAnimatedLimbsEnabled(bool status) {
    for (const auto& limb : handsLimbs)
        if (AnimatedLimb* l = limb.get()) l->SetIsEnabled(status);
}

}  // namespace Brawnex::Characters
