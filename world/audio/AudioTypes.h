#pragma once
// Registers the sound system's named types: its settings assets and installers.

namespace Brawnex::Audio {

void RegisterAudioTypes();

}  // namespace Brawnex::Audio
