#pragma once
// The developer tools' start-up: their named types, and the panel object that
// a build with the panel places before the self-instancing bootstrap runs.

namespace Brawnex::DevMenu {

/// Registers the developer tools' types; the panel joins the bootstrap's
/// self-instancing services at this point of the registration order.
void RegisterDevToolsTypes();

/// Makes the developer panel's object from its template (prefab
/// "DevPanel/DevMenu"), kept across scene loads, so that the bootstrap
/// finds and launches it. Call after the registration and before the
/// bootstrap; false (logged) when the template cannot be loaded.
bool PlaceDevMenu();

}  // namespace Brawnex::DevMenu
