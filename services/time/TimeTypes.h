#pragma once
// Registers the timers folder's services: the scheduler (a self-instancing
// service, so its place in the app's type list is its place in the start-up
// bootstrap) and the main-thread executor. Called from the app's type list
// and by tests; idempotent.

namespace Brawnex::Services {

void RegisterTimeTypes();

}  // namespace Brawnex::Services
