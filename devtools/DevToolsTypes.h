#pragma once
// Registers the developer panel module's named types.

namespace Brawnex::DevMenu {

void RegisterDevToolsTypes();

}  // namespace Brawnex::DevMenu
