#pragma once
// Registers the notifications folder's types: the two saved records, the
// message and trigger settings assets, the settings installer and the scene
// components (providers and service). Called from the app's type list;
// idempotent.

namespace Brawnex::MobileNotifications {

void RegisterNotificationsTypes();

}  // namespace Brawnex::MobileNotifications
