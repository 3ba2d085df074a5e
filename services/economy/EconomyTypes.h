#pragma once
// Registers the economy folder's types (the saved store data and secure
// currency, the currency migration and the store's settings and components)
// and adds the gems-to-coins migration to the version handler's list. Called
// from the app's type list before the league's, so that migration runs first;
// idempotent.

namespace Brawnex::Services {

void RegisterEconomyTypes();

}  // namespace Brawnex::Services
