#pragma once
// Registers the ragdoll body's scene components (body parts control, animated
// limbs, anchor resolver, hands marker) for scene files and prefabs.

namespace Brawnex::Characters {

void RegisterBodyTypes();

}  // namespace Brawnex::Characters
