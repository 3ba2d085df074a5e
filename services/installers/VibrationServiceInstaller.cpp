/*
 * Binds one eagerly created VibrationService under IVibrationService alone, so the concrete class
 * cannot be requested through this binding.
 */
#include "services/installers/VibrationServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "services/vibration/VibrationService.h"

namespace Brawnex::Services {

void VibrationServiceInstaller::InstallBindings() {
    Container()
        .Bind<Vibration::IVibrationService>()
        .To<Vibration::VibrationService>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Brawnex::Services
