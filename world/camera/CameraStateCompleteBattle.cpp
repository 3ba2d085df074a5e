#include "world/camera/CameraStateCompleteBattle.h"

#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/IsFighterAlive.h"
#include "services/battle/IBattleService.h"

namespace Brawnex {

namespace {
engine::Transform* BodyOf(const Characters::ICharacterEntity* fighter) {
    engine::Rigidbody* body = fighter ? fighter->CharacterRigidbody() : nullptr;
    return body ? body->transform() : nullptr;
}
}  // namespace

CameraStateCompleteBattle::CameraStateCompleteBattle(const Settings& settings,
                                                     IBattleService& battleService)
    : MainCameraState(settings.fieldOfView), settings(settings), battleService(battleService) {}

void CameraStateCompleteBattle::Initialize(engine::Camera* camera) {
    MainCameraState::Initialize(camera);
    Characters::ICharacterEntity* player = battleService.PlayerFighter();
    if (Characters::IsFighterAlive(player)) {
        cameraTarget = BodyOf(player);
        return;
    }
    for (const auto& fighter : battleService.OtherFighters()) {
        if (!Characters::IsFighterAlive(fighter.get())) continue;
        cameraTarget = BodyOf(fighter.get());
        return;
    }
}

void CameraStateCompleteBattle::LateTick() {
    engine::Transform* target = cameraTarget.get();
    if (!target) return;
    Follow(target->position(), settings.cameraOffset, settings.cameraSpeed);
}

}  // namespace Brawnex
