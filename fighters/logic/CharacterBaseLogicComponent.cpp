#include "fighters/logic/CharacterBaseLogicComponent.h"

#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/body/CharacterBodyPartsControl.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::Characters {

namespace {

using FighterAnimation = ICharacterAnimationComponent<FighterCharacterAnimationType::Action,
                                                      FighterCharacterAnimationType::Value>;

bool HasActiveItem(const ICharacterEntity& fighter) {
    const ICharacterPickUpComponent* pickUp = fighter.CharacterPickUpComponent();
    return pickUp && pickUp->HasActiveItem();
}

}  // namespace

CharacterBaseLogicComponent::CharacterBaseLogicComponent(
    IBattleService& battleService, ICharacterEntity& characterEntity,
    IDataHoldable<CharacterBodyData>& characterBodyDataHoldable)
    : battleService(battleService),
      characterEntity(characterEntity),
      bodyData(characterBodyDataHoldable.Data()) {}

void CharacterBaseLogicComponent::HandleBaseLogic() {
    if (isControlBlocked) return;
    MoveAnimationProcess();
    const ICharacterConsciousEffectComponent* conscious =
        characterEntity.CharacterConsciousEffectComponent();
    if (battleService.IsBattlePaused() || (conscious && !conscious->IsConscious())) return;
    if (IsWalk())
        Walk();
    else
        Idle();
    if (!HasActiveItem(characterEntity)) TryToAttack();
}

void CharacterBaseLogicComponent::MoveAnimationProcess() {
    // The giant and tutorial animations have no walk.
    if (auto* animation =
            dynamic_cast<FighterAnimation*>(characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(FighterCharacterAnimationType::Action::Move, IsWalk());
}

void CharacterBaseLogicComponent::TryToAttack() {
    if (ICharacterAttackComponent* attack = characterEntity.CharacterAttackComponent())
        attack->Attack();
}

void CharacterBaseLogicComponent::Walk() {
    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl(); body && CanChangeBodyMode())
        body->SetBodyMode(BodyMode::Walk);
    if (!isControlBlocked) Move(MoveDirection());
    Rotate(RotationDirection());
}

void CharacterBaseLogicComponent::Idle() {
    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl(); body && CanChangeBodyMode())
        body->SetBodyMode(BodyMode::Idle, false);
    if (!isControlBlocked) Move(engine::Vector3::zero());
    Rotate(RotationDirection());
}

void CharacterBaseLogicComponent::Move(const engine::Vector3& direction) {
    if (ICharacterMotionComponent* motion = characterEntity.CharacterMotionComponent())
        motion->Move(direction);
}

void CharacterBaseLogicComponent::Rotate(const engine::Vector3& direction) {
    if (ICharacterMotionComponent* motion = characterEntity.CharacterMotionComponent())
        motion->Rotate(direction);
}

bool CharacterBaseLogicComponent::CanChangeBodyMode() const {
    if (HasActiveItem(characterEntity)) return false;
    const ICharacterAttackComponent* attack = characterEntity.CharacterAttackComponent();
    if (attack && attack->IsAttackActive()) return false;
    return !isControlBlocked;
}

}  // namespace Brawnex::Characters
