/*
 * Ties two name strings to installer types, each registered together with its base class.
 */
#include "world/locations/LocationsTypes.h"

#include "engine/di/MonoInstaller.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "services/locations/LocationsDataInstaller.h"
#include "world/locations/LocationsServiceInstaller.h"

namespace Brawnex::Locations {

void RegisterLocationsTypes() {
    // The settings installer is registered as a record and the scene installer as a component, so
    // each takes its own registration call.
    engine::RegisterRecord<LocationsDataInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.LocationsDataInstaller");
    engine::RegisterComponent<LocationsServiceInstaller, engine::MonoInstaller>(
        "Brawnex.Locations.LocationsServiceInstaller");
}

}  // namespace Brawnex::Locations
