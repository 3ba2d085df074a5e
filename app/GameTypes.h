#pragma once
// The game's composition: registers every folder's named types, in one
// ordered list (see GameTypes.cpp). The order is the start-up bootstrap's:
// self-instancing services are created in registration order, and the options
// and save migrations are found in it. Called once by main before the first
// frame, and by tests that run the game's bootstrap; idempotent.

namespace Brawnex {

void RegisterGameTypes();

}  // namespace Brawnex
