/*
 * Passes the switch to the base kill trap first, then to the beam's collider if one is set.
 */
#include "world/traps/LaserStationKillTrap.h"

namespace Brawnex::Traps {

void LaserStationKillTrap::SetTrapEnabled(bool status) {
    KillTrap::SetTrapEnabled(status);
    if (engine::BoxCollider* beam = boxCollider.get()) beam->SetEnabled(status);
}

}  // namespace Brawnex::Traps
