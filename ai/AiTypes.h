#pragma once
// Registers the AI layer's named types: its tuning records and the arena
// activity states' settings.

namespace Brawnex::Characters {

void RegisterAiTypes();

}  // namespace Brawnex::Characters
