#pragma once
// Registers the entry point's scene components (the installer and the
// start-up steps) for scene files and injection. Called from the app's type
// list and by tests; idempotent.

namespace Brawnex::Services {

void RegisterEntryTypes();

}  // namespace Brawnex::Services
