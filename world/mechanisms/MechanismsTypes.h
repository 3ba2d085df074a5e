#pragma once
// Registers the arena world's mechanisms (scene components): the triggers,
// the gates, the turnstile and sliding doors and the fire pit, with the scene
// event methods that wire them to each other.

namespace Brawnex::World {

void RegisterMechanismsTypes();

}  // namespace Brawnex::World
