#pragma once
// Registers the attack's scene component (the hit-box switch) for prefabs.

namespace Brawnex::Characters {

void RegisterAttackTypes();

}  // namespace Brawnex::Characters
