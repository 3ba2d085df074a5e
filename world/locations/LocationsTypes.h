#pragma once
// Registers the arena table's settings installer and the arena service's
// scene installer by name. Called once at start-up (app/GameTypes.cpp).

namespace Brawnex::Locations {

void RegisterLocationsTypes();

}  // namespace Brawnex::Locations
