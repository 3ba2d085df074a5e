/*
 * Replaces two base steps, without calling them, to tie the kill trap to the spikes' movement.
 */
#include "world/mechanisms/SpikeTrapMechanismControl.h"

namespace Brawnex::World {

void SpikeTrapMechanismControl::IdlePositionBAction() {
    PlayMoveToPositionATween();
    if (Traps::KillTrap* trap = killTrap.get()) trap->SetTrapEnabled(true);
}

void SpikeTrapMechanismControl::MoveToPositionBAction() {
    // The spikes have just reached B.
    PlayPositionBIdleTween();
    if (Traps::KillTrap* trap = killTrap.get()) trap->SetTrapEnabled(false);
}

}  // namespace Brawnex::World
