#pragma once
// Registers the analytics layer's installers, providers and event controllers
// for scene files and injection. Called from the app's type list; idempotent.

namespace Brawnex::Services::Analytics {

void RegisterAnalyticsTypes();

}  // namespace Brawnex::Services::Analytics
