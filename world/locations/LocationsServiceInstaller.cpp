/*
 * Binds the arena service eagerly, so it exists before anything in the container asks for it.
 */
#include "world/locations/LocationsServiceInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "world/locations/LocationService.h"

namespace Brawnex::Locations {

void LocationsServiceInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<LocationService>().AsSingle().NonLazy();
}

}  // namespace Brawnex::Locations
