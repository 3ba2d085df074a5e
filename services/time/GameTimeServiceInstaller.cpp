/*
 * Registers the options beside the service that takes them in, so the container can supply both.
 */
#include "services/time/GameTimeServiceInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::Services {

void GameTimeServiceInstaller::InstallBindings() {
    Container().Bind<GameTimeService::Options>().FromInstance(options);
    Container().Bind<IGameTimeService>().To<GameTimeService>().AsSingle().NonLazy();
}

}  // namespace Brawnex::Services
