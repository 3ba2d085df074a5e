/*
 * Passes the engine's frame, physics and application callbacks on as events, so that plain objects
 * can follow them without being components. InGameTimer, for one, counts down on the FixedUpdate
 * event. Handlers run inside the callback that raised them.
 */
#include "services/time/RealtimeService.h"

namespace Brawnex::Services {

void RealtimeService::Update() {
    if (!onUpdateEvent.Empty()) onUpdateEvent.Invoke();
}

void RealtimeService::FixedUpdate() {
    if (!onFixedUpdateEvent.Empty()) onFixedUpdateEvent.Invoke();
}

void RealtimeService::LateUpdate() {
    if (!onLateUpdateEvent.Empty()) onLateUpdateEvent.Invoke();
}

void RealtimeService::OnApplicationFocus(bool hasFocus) {
    if (!onApplicationFocusEvent.Empty()) onApplicationFocusEvent.Invoke(hasFocus);
}

void RealtimeService::OnApplicationPause(bool paused) {
    if (!onApplicationPauseEvent.Empty()) onApplicationPauseEvent.Invoke(paused);
}

void RealtimeService::OnApplicationQuit() {
    if (!onApplicationQuitEvent.Empty()) onApplicationQuitEvent.Invoke();
}

}  // namespace Brawnex::Services
