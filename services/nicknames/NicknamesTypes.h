#pragma once
// Registers the sound libraries of the nicknames and sounds folder (fighter,
// environment and UI sounds). The player's nickname is a bare text, registered
// with the saving folder (RegisterSaveTypes). Called from the app's type list
// and by tests; idempotent.

namespace Brawnex::Audio {

void RegisterNicknamesTypes();

}  // namespace Brawnex::Audio
