#pragma once
// Registers the arena world's trap types: the traps, the traps manager and
// its installer, the props traps act on and the goal lamp (scene components),
// with the scene event methods mechanisms call on them.

namespace Brawnex::Traps {

void RegisterTrapsTypes();

}  // namespace Brawnex::Traps
