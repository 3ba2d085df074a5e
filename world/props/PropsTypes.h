#pragma once
// Registers the arena props (scene components) with the scene event methods
// scene events call on them.

namespace Brawnex::World {

void RegisterPropsTypes();

}  // namespace Brawnex::World
