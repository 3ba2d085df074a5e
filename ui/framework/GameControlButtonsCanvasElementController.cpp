/*
 * Answers whether the player's fighter holds an item and drops that item on request. Each call
 * walks the chain afresh, from battle service to player fighter to pick-up component, and a null
 * at any link ends it as null or false. No fighter or component pointer is kept between calls.
 */
#include "ui/framework/GameControlButtonsCanvasElementController.h"

#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::UI {

GameControlButtonsCanvasElementController::GameControlButtonsCanvasElementController(
    engine::Optional<IBattleService> battleService,
    engine::Optional<Audio::IUiSoundManager<SoundType>> uiSoundManager)
    : battleService(std::move(battleService)), uiSoundManager(std::move(uiSoundManager)) {}

Characters::ICharacterEntity* GameControlButtonsCanvasElementController::PlayerCharacter() const {
    return battleService ? battleService->PlayerFighter() : nullptr;
}

Characters::ICharacterPickUpComponent*
GameControlButtonsCanvasElementController::PlayerCharacterPickUpComponent() const {
    Characters::ICharacterEntity* player = PlayerCharacter();
    return player ? player->CharacterPickUpComponent() : nullptr;
}

bool GameControlButtonsCanvasElementController::PlayerHasActiveItem() const {
    Characters::ICharacterPickUpComponent* pickUp = PlayerCharacterPickUpComponent();
    return pickUp && pickUp->HasActiveItem();
}

void GameControlButtonsCanvasElementController::OnPlayerDropItem() {
    // Played ahead of the item check, so a press with nothing to drop is still heard.
    if (uiSoundManager) uiSoundManager->PlaySound(SoundType::BaseButtonSound, false);
    // Also covers a missing service, fighter or component, which is why the lookup below is
    // dereferenced without a check.
    if (!PlayerHasActiveItem()) return;
    PlayerCharacterPickUpComponent()->DropCurrentItem(false);
}

}  // namespace Brawnex::UI
