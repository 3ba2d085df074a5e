#pragma once
// Registration of the store screen's types (parts, buttons, popups and
// controllers); RegisterUiTypes calls it.

namespace Brawnex::UI {

void RegisterStoreScreenTypes();

}  // namespace Brawnex::UI
