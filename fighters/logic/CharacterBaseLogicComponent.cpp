/*
 * Runs one step of a fighter's control: it turns the current move direction into an animation, a
 * body mode, a motion and possibly an attack. HandleBaseLogic drives the rest, and IsWalk makes
 * the choice between Walk and Idle. isControlBlocked gates the whole step and is tested again
 * before each move and body mode change. The work itself is done by the entity's other components,
 * each of which may be absent.
 */
#include "fighters/logic/CharacterBaseLogicComponent.h"

#include "fighters/animation/FighterAnimationRequests.h"
#include "fighters/body/CharacterBodyPartsControl.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

namespace {
// The single-precision value of 1e-10.
constexpr float kWalkSqrMagnitude = 9.9999994e-11f;
}  // namespace

CharacterBaseLogicComponent::CharacterBaseLogicComponent(
    IBattleService& battleService, ICharacterEntity& characterEntity,
    const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable)
    : battleService(battleService),
      characterEntity(characterEntity),
      bodyData(characterBodyDataHoldable.Data()) {}

// Compares squared length, which saves a root: a direction of length 0.001 gives 0.000001 and
// counts as walking, while a zero vector does not.
bool CharacterBaseLogicComponent::IsWalk() const {
    return MoveDirection().sqrMagnitude() >= kWalkSqrMagnitude;
}

void CharacterBaseLogicComponent::HandleBaseLogic() {
    if (isControlBlocked) return;
    MoveAnimationProcess();
    const ICharacterConsciousEffectComponent* conscious = CharacterConsciousEffectComponent();
    // The move animation is already updated at this point, so it follows the direction even during
    // a pause or a knock-out, though not under blocked control. A missing conscious component
    // counts as conscious.
    if (battleService.IsBattlePaused() || (conscious && !conscious->IsConscious())) return;
    if (IsWalk())
        Walk();
    else
        Idle();
    const ICharacterPickUpComponent* pickUp = CharacterPickUpComponent();
    // A fighter with an active item in hand does not attack from here.
    if (!pickUp || !pickUp->HasActiveItem()) TryToAttack();
}

void CharacterBaseLogicComponent::MoveAnimationProcess() {
    // Through the requests, so the giant's animation walks too.
    FighterAnimationRequests::PlayAnimation(characterEntity,
                                            FighterCharacterAnimationType::Action::Move, IsWalk());
}

void CharacterBaseLogicComponent::TryToAttack() {
    if (ICharacterAttackComponent* attack = CharacterAttackComponent()) attack->Attack();
}

void CharacterBaseLogicComponent::Walk() {
    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl(); body && CanChangeBodyMode())
        body->SetBodyMode(BodyMode::Walk);
    // Blocked control stops the move but not the rotation after it.
    if (!isControlBlocked) Move(MoveDirection());
    Rotate(RotationDirection());
}

void CharacterBaseLogicComponent::Idle() {
    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl(); body && CanChangeBodyMode())
        body->SetBodyMode(BodyMode::Idle, false);
    // Standing still is sent as a zero move, so the motion component hears of it rather than
    // getting no call.
    if (!isControlBlocked) Move(engine::Vector3::zero());
    Rotate(RotationDirection());
}

void CharacterBaseLogicComponent::Move(const engine::Vector3& direction) {
    if (ICharacterMotionComponent* motion = CharacterMotionComponent()) motion->Move(direction);
}

void CharacterBaseLogicComponent::Rotate(const engine::Vector3& direction) {
    if (ICharacterMotionComponent* motion = CharacterMotionComponent()) motion->Rotate(direction);
}

// A held item or a running attack keeps its own body mode, which walking or idling would otherwise
// replace in the next step.
bool CharacterBaseLogicComponent::CanChangeBodyMode() const {
    const ICharacterPickUpComponent* pickUp = CharacterPickUpComponent();
    const ICharacterAttackComponent* attack = CharacterAttackComponent();
    if ((pickUp && pickUp->HasActiveItem()) || (attack && attack->IsAttackActive())) return false;
    return !isControlBlocked;
}

// This and the lookups below ask the entity each time and store nothing, so a replaced component
// is picked up at once. The result can be null, and callers test it.
ICharacterPickUpComponent* CharacterBaseLogicComponent::CharacterPickUpComponent() const {
    return characterEntity.CharacterPickUpComponent();
}

ICharacterConsciousEffectComponent* CharacterBaseLogicComponent::CharacterConsciousEffectComponent()
    const {
    return characterEntity.CharacterConsciousEffectComponent();
}

ICharacterAttackComponent* CharacterBaseLogicComponent::CharacterAttackComponent() const {
    return characterEntity.CharacterAttackComponent();
}

ICharacterMotionComponent* CharacterBaseLogicComponent::CharacterMotionComponent() const {
    return characterEntity.CharacterMotionComponent();
}

// Null also when the entity's animation component is not of the fighter kind.
CharacterBaseLogicComponent::FighterAnimation*
CharacterBaseLogicComponent::CharacterAnimationComponent() const {
    return dynamic_cast<FighterAnimation*>(characterEntity.CharacterAnimationComponent());
}

}  // namespace Brawnex::Characters
