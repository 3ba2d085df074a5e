#pragma once
// Registers the sound libraries (fighter, NPC, environment and UI sounds),
// which the audio library references. Called from the app's type list and by
// tests; idempotent.

namespace Brawnex::Audio {

void RegisterSoundLibrariesTypes();

}  // namespace Brawnex::Audio
