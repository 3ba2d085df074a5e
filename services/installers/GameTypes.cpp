#include "services/installers/GameTypes.h"

#include "engine/EngineTypes.h"
#include "library/LibraryTypes.h"
#include "services/time/Scheduler.h"

namespace Brawnex {

void RegisterGameTypes(const std::function<void()>& registerDevPanelModule) {
    engine::RegisterEngineTypes();
    Module::General::RegisterLibraryTypes();

    Module::General::RegisterSelfInstancing<Services::Scheduler,
                                            Module::General::SelfInstancingMono>(
        "Brawnex.Services.Scheduler");
    if (registerDevPanelModule) registerDevPanelModule();
    Module::General::RegisterLibrarySelfInstancing();
    Module::General::RegisterABTestSelfInstancing();
}

}  // namespace Brawnex
