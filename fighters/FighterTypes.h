#pragma once
// Registers the fighter layer's components and records (the fighter entity,
// the bone element, the tuning records) for scene files, prefabs and
// injection. The app calls it after the game's own registration.

namespace Brawnex::Characters {

void RegisterFighterTypes();

}  // namespace Brawnex::Characters
