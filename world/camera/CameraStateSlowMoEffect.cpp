#include "world/camera/CameraStateSlowMoEffect.h"

#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "services/battle/IBattleService.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex {

CameraStateSlowMoEffect::CameraStateSlowMoEffect(const Settings& settings,
                                                 IBattleService& battleService)
    : MainCameraState(settings.fieldOvVIew), settings(settings), battleService(battleService) {}

void CameraStateSlowMoEffect::Initialize(engine::Camera* camera) {
    MainCameraState::Initialize(camera);
    Characters::ICharacterEntity* player = battleService.PlayerFighter();
    Characters::ICharacterPickUpComponent* pickUp =
        player ? player->CharacterPickUpComponent() : nullptr;
    IPickableItemController* item = pickUp ? pickUp->PickedItem() : nullptr;
    auto* carried = dynamic_cast<IFighterPickableItemController*>(item);
    Characters::ICharacterEntity* fighter = carried ? carried->PassedOutFighter() : nullptr;
    engine::Rigidbody* body = fighter ? fighter->CharacterRigidbody() : nullptr;
    if (body) cameraTarget = body->transform();
}

void CameraStateSlowMoEffect::LateTick() {
    engine::Transform* target = cameraTarget.get();
    if (!target) return;
    Follow(target->position(), settings.cameraOffset, settings.cameraSpeed);
}

}  // namespace Brawnex
