#pragma once
// Registers the upgrade buttons' types, their saved record and the ring's
// animated property.

namespace Brawnex::UI {

void RegisterUpgradesTypes();

}  // namespace Brawnex::UI
