/*
 * Chooses the follow target once, in Initialize, by going from the player's fighter to the item it
 * holds and on to the fighter that item stands for; the inherited LateTick then follows the
 * result.
 */
#include "world/camera/CameraStateSlowMoEffect.h"

#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "services/battle/IBattleService.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex {

CameraStateSlowMoEffect::CameraStateSlowMoEffect(const Settings& settings,
                                                 IBattleService& battleService)
    : TargetCameraState(settings.fieldOvVIew, settings.cameraSpeed, settings.cameraOffset,
                        battleService) {}

void CameraStateSlowMoEffect::Initialize(engine::Camera* camera) {
    MainCameraState::Initialize(camera);
    Characters::ICharacterEntity* player = battleService.PlayerFighter();
    Characters::ICharacterPickUpComponent* pickUp =
        player ? player->CharacterPickUpComponent() : nullptr;
    IPickableItemController* item = pickUp ? pickUp->PickedItem() : nullptr;
    // A cast across two interfaces of one object: null for a null item or one that is not a
    // fighter.
    auto* carried = dynamic_cast<IFighterPickableItemController*>(item);
    Characters::ICharacterEntity* fighter = carried ? carried->PassedOutFighter() : nullptr;
    // A null at any step above ends as a null target: LateTick then moves nothing, though the
    // field of view still tweens.
    cameraTarget = BodyOf(fighter);
}

}  // namespace Brawnex
