#pragma once
// Registers the record, settings and component types of the options, the
// vibration, the wardrobe, the weapon stock, the nicknames and the sound
// libraries with their full names (the saved keys). Called from
// RegisterGameTypes at start-up and by tests.

namespace Brawnex {

void RegisterPlayerProgressTypes();

}  // namespace Brawnex
