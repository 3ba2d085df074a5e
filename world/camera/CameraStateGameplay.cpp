/*
 * Looks up the player's fighter afresh on each late tick and moves the camera towards its target
 * point, so a replaced fighter is picked up without a restart.
 */
#include "world/camera/CameraStateGameplay.h"

#include "fighters/ICameraTarget.h"
#include "fighters/contracts/IsFighterAlive.h"
#include "services/battle/IBattleService.h"

namespace Brawnex {

// The base is built before the member copy exists; settings here names the parameter, so reading
// the field of view from it is valid.
CameraStateGameplay::CameraStateGameplay(const Settings& settings, IBattleService& battleService)
    : MainCameraState(settings.fieldOvVIew), settings(settings), battleService(battleService) {}

bool CameraStateGameplay::TryGetFollowedPoint(engine::Vector3& point) const {
    Characters::ICharacterEntity* player = battleService.PlayerFighter();
    if (!Characters::IsFighterAlive(player)) return false;
    // The cast gives null for a fighter that does not implement ICameraTarget, which counts as
    // nothing to follow.
    const auto* target = dynamic_cast<const Characters::ICameraTarget*>(player);
    if (!target) return false;
    point = target->CameraTargetPosition();
    return true;
}

void CameraStateGameplay::LateTick() {
    engine::Vector3 point;
    // The point is meaningful only after a true result, so Follow must stay behind this test.
    if (!mainCamera || !TryGetFollowedPoint(point)) return;
    Follow(point, settings.cameraOffset, settings.cameraSpeed);
}

}  // namespace Brawnex
