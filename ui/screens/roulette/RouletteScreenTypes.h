#pragma once
// Registration of the roulette screen's types (window, parts, panels, reel,
// icons and controllers); RegisterUiTypes calls it.

namespace Brawnex::UI {

void RegisterRouletteScreenTypes();

}  // namespace Brawnex::UI
