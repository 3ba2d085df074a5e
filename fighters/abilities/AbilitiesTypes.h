#pragma once
// Registers the special abilities' settings records for the settings assets.

namespace Brawnex::Characters {

void RegisterAbilitiesTypes();

}  // namespace Brawnex::Characters
