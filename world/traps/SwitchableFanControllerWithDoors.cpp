/*
 * Hooks door movement into the fan's phase callbacks: the base switches the fan's parts first,
 * then each door gets a fresh tween towards its open or closed stop.
 */
#include "world/traps/SwitchableFanControllerWithDoors.h"

#include "engine/tween/Tweens.h"

namespace Brawnex::Traps {

void SwitchableFanControllerWithDoors::DoorData::MoveTo(const engine::Transform* stop) {
    // Killed before the checks, so two tweens never pull one door, and a door whose stop is
    // missing still drops its earlier move.
    KillDoorTween();
    engine::Transform* door = doorTransform.get();
    if (!door || !stop) return;
    // The duration is fixed, so a door turned back halfway takes the full moveDuration for half
    // the distance.
    tween = engine::Tweens::DOMove(door, stop->position(), moveDuration);
}

void SwitchableFanControllerWithDoors::ActivationAppendCallback(engine::ParticleSystem* effect,
                                                                bool isDeathTrapActive) {
    SwitchableFanController::ActivationAppendCallback(effect, isDeathTrapActive);
    for (DoorData& door : doors) door.SetOpen();
}

void SwitchableFanControllerWithDoors::DisActivationAppendCallback(engine::ParticleSystem* effect) {
    SwitchableFanController::DisActivationAppendCallback(effect);
    for (DoorData& door : doors) door.SetClose();
}

void SwitchableFanControllerWithDoors::OnDisable() {
    SwitchableFanController::OnDisable();
    for (DoorData& door : doors) door.KillDoorTween();
}

void SwitchableFanControllerWithDoors::OnDestroy() {
    SwitchableFanController::OnDestroy();
    for (DoorData& door : doors) door.KillDoorTween();
}

}  // namespace Brawnex::Traps
