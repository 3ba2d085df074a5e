#pragma once
// Registers the weapon stock's saved progress and its item settings. Called
// from the app's type list and by tests; idempotent.

namespace Brawnex::Items {

void RegisterItemsTypes();

}  // namespace Brawnex::Items
