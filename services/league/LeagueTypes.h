#pragma once
// Registers the league folder's types (the saved league progress and active
// locations, the stages and rewards, the battle pass settings, the league
// reward migration and the menu podium components) and adds that migration to
// the version handler's list.
// Called from the app's type list after the economy's; idempotent.

namespace Brawnex::Services {

void RegisterLeagueTypes();

}  // namespace Brawnex::Services
