#pragma once
// Registers the saving, currency and league types by their full names (the
// saved records' names are their store keys, see SaveKeys.h), and puts the
// game's two save migrations (gems to coins, league reward reset) into the
// version handler's list. Called once from Brawnex::RegisterGameTypes, before
// the start-up bootstrap runs the version check; idempotent.

namespace Brawnex::Services {

void RegisterSaveTypes();

}  // namespace Brawnex::Services
