/*
 * Drives the base logic from the player's input handler once per fixed tick and ties item handling
 * to its walk and idle steps. The walk step ends with a pick-up attempt, the idle step may end
 * with a drop, and the current battle's fight style decides whether a released finger lets go of
 * the item.
 */
#include "fighters/logic/PlayerCharacterBaseLogicComponent.h"

#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

PlayerCharacterBaseLogicComponent::PlayerCharacterBaseLogicComponent(
    IBattleService& battleService, ICharacterEntity& characterEntity,
    ICharacterInputHandler& characterInputHandler,
    IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
    engine::TickableManager& tickableManager)
    : CharacterBaseLogicComponent(battleService, characterEntity, characterBodyDataHoldable),
      characterInputHandler(characterInputHandler),
      tickableManager(tickableManager) {}

engine::Vector3 PlayerCharacterBaseLogicComponent::MoveDirection() const {
    return characterInputHandler.TargetDirection();
}

engine::Vector3 PlayerCharacterBaseLogicComponent::RotationDirection() const {
    return characterInputHandler.TargetDirection();
}

void PlayerCharacterBaseLogicComponent::Initialize() {
    // The handler is made ready before the tick is joined, because FixedTick reads its direction.
    characterInputHandler.Initialize();
    tickableManager.AddFixed(*this);
}

void PlayerCharacterBaseLogicComponent::DeInitialize() {
    characterInputHandler.DeInitialize();
    tickableManager.RemoveFixed(*this);
}

void PlayerCharacterBaseLogicComponent::Walk() {
    CharacterBaseLogicComponent::Walk();
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent())
        pickUp->PickUpNearestItem();
}

void PlayerCharacterBaseLogicComponent::Idle() {
    CharacterBaseLogicComponent::Idle();
    ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    // The null test has to come first, as it guards HasActiveItem; the battle is consulted last,
    // once a drop is otherwise due.
    if (pickUp && characterInputHandler.WasInputReleased() && pickUp->HasActiveItem() &&
        !KeepsItemOnRelease())
        pickUp->DropCurrentItem(false);
}

bool PlayerCharacterBaseLogicComponent::KeepsItemOnRelease() const {
    // Read at use rather than cached at initialisation, so it is always the
    // running battle's.
    const IBattleContext* context = battleService.BattleContext();
    // Without a battle context the answer is false, so the item is dropped. Other character types
    // running this logic drop it in this style too.
    return context && context->FightStyleType() == FightStyleType::BodiesGrabStyleWithWeaponAction &&
           characterEntity.CharacterType() == CharacterType::Player;
}

}  // namespace Brawnex::Characters
