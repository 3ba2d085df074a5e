/*
 * Ties the timers folder's classes to fixed name strings, using the registrar that suits each
 * kind: self-instancing service, scene component or record. One call does it all and keeps no
 * state here.
 */
#include "services/time/TimeTypes.h"

#include "engine/assets/SettingsAsset.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "library/singletons/RegisterSelfInstancing.h"
#include "library/singletons/SelfInstancingMono.h"
#include "services/time/GameTimeServiceInstaller.h"
#include "services/time/MainThreadExecutor.h"
#include "services/time/RealtimeService.h"
#include "services/time/RealtimeTimerData.h"
#include "services/time/RealtimeTimersInstaller.h"
#include "services/time/Scheduler.h"

namespace Brawnex::Services {

// The strings are written out by hand, so renaming a C++ class does not change its registered
// name. Options is nested in GameTimeService, which its name marks with a plus sign.
void RegisterTimeTypes() {
    Module::General::RegisterSelfInstancing<Scheduler, Module::General::SelfInstancingMono>(
        "Brawnex.Services.Scheduler");
    engine::RegisterComponent<MainThreadExecutor, Module::General::UpdatableObject>(
        "Brawnex.Services.MainThreadExecutor");
    // The game time.
    engine::RegisterRecord<GameTimeService::Options>("Brawnex.Services.GameTimeService+Options");
    engine::RegisterComponent<GameTimeServiceInstaller, engine::MonoInstaller>(
        "Brawnex.Services.GameTimeServiceInstaller");
    // The wall-clock timers.
    engine::RegisterComponent<RealtimeService, engine::MonoBehaviour>(
        "Brawnex.Services.RealtimeService");
    // Registered without a base type, unlike the installer after it, which names
    // ScriptableObjectInstaller as its base.
    engine::RegisterRecord<RealtimeTimerData>("Brawnex.Services.RealtimeTimerData");
    engine::RegisterRecord<RealtimeTimersInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.Services.RealtimeTimersInstaller");
}

}  // namespace Brawnex::Services
