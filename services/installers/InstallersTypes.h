#pragma once
// Registers the game scene's service installers and its settings-asset
// context for scene files and injection. Called from the app's type list and
// by tests; idempotent.

namespace Brawnex::Services {

void RegisterInstallersTypes();

}  // namespace Brawnex::Services
