#pragma once
// Registers the damage collisions' scene components (dealers, getters, the
// fighter's list of them) for scene files and prefabs.

namespace Brawnex::Characters {

void RegisterDamageTypes();

}  // namespace Brawnex::Characters
