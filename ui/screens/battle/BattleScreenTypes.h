#pragma once
// Registration of the battle screens' types (match search, countdown and
// revive parts); RegisterUiTypes calls it.

namespace Brawnex::UI {

void RegisterBattleScreenTypes();

}  // namespace Brawnex::UI
