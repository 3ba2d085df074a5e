/*
 * Runs the modules' type registrations in one fixed sequence, from the engine's types to the
 * player progress types. The self-instancing types are registered along the way, so moving one of
 * those calls changes the order in which start-up meets them.
 */
#include "services/installers/GameTypes.h"

#include "engine/EngineTypes.h"
#include "library/LibraryTypes.h"
#include "services/battle/BattleTypes.h"
#include "services/options/PlayerProgressTypes.h"
#include "services/save/SaveTypes.h"
#include "services/scene/SceneUtilityTypes.h"
#include "services/time/MainThreadExecutor.h"
#include "services/time/Scheduler.h"

namespace Brawnex {

void RegisterGameTypes(const std::function<void()>& registerDevPanelModule) {
    engine::RegisterEngineTypes();
    Module::General::RegisterLibraryTypes();
    RegisterBattleTypes();
    Services::RegisterSaveTypes();
    RegisterSceneUtilityTypes();

    Module::General::RegisterSelfInstancing<Services::Scheduler,
                                            Module::General::SelfInstancingMono>(
        "Brawnex.Services.Scheduler");
    // The default argument is an empty function, which tests false; calling it unchecked would
    // throw std::bad_function_call.
    if (registerDevPanelModule) registerDevPanelModule();
    Module::General::RegisterLibrarySelfInstancing();
    Module::General::RegisterABTestSelfInstancing();

    engine::RegisterComponent<Services::MainThreadExecutor, Module::General::UpdatableObject>(
        "Brawnex.Services.MainThreadExecutor");
    RegisterPlayerProgressTypes();
}

}  // namespace Brawnex
