#pragma once
// Registration of the league screen's types (map part, progress bar and its
// marks, reward panels and tiles, name plate, handle mover) and of the league
// slider controller, and the main menu's league progress panel; RegisterUiTypes
// calls it.

namespace Brawnex::UI {

void RegisterLeagueScreenTypes();

}  // namespace Brawnex::UI
