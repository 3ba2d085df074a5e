#pragma once
// Registers the window framework's and the screens' named types.

namespace Brawnex::UI {

void RegisterUiTypes();

}  // namespace Brawnex::UI
