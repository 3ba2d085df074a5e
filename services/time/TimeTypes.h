#pragma once
// Registers the timers folder's types: the scheduler (a self-instancing
// service, so its place in the app's type list is its place in the start-up
// bootstrap), the main-thread executor, and the wall-clock timers' service
// component and settings asset. Called from the app's type list
// and by tests; idempotent.

namespace Brawnex::Services {

void RegisterTimeTypes();

}  // namespace Brawnex::Services
