#pragma once
// Registers the roulette folder's types: the reward classes a settings file
// names by "$type" and the roulette settings asset. Called from the app's type
// list after the wardrobe's; idempotent.

namespace Brawnex::Roulette {

void RegisterRouletteTypes();

}  // namespace Brawnex::Roulette
