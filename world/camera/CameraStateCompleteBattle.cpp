/*
 * Chooses one living fighter when the state starts and stores its body as the camera target; a
 * later death does not bring a new choice here.
 */
#include "world/camera/CameraStateCompleteBattle.h"

#include "fighters/contracts/IsFighterAlive.h"
#include "services/battle/IBattleService.h"

namespace Brawnex {

CameraStateCompleteBattle::CameraStateCompleteBattle(const Settings& settings,
                                                     IBattleService& battleService)
    : TargetCameraState(settings.fieldOfView, settings.cameraSpeed, settings.cameraOffset,
                        battleService) {}

void CameraStateCompleteBattle::Initialize(engine::Camera* camera) {
    MainCameraState::Initialize(camera);
    Characters::ICharacterEntity* player = battleService.PlayerFighter();
    if (Characters::IsFighterAlive(player)) {
        cameraTarget = BodyOf(player);
        return;
    }
    // The first living opponent in list order wins: for a list of dead, alive, alive, the second
    // is followed. With none alive, cameraTarget is not assigned.
    for (const auto& fighter : battleService.OtherFighters()) {
        if (!Characters::IsFighterAlive(fighter.get())) continue;
        cameraTarget = BodyOf(fighter.get());
        return;
    }
}

}  // namespace Brawnex
