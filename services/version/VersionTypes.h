#pragma once
// Registers the store-page version check's settings asset. Called from the
// app's type list with the other services; idempotent.

namespace Brawnex::Services {

void RegisterVersionTypes();

}  // namespace Brawnex::Services
