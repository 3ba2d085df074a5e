/*
 * Ties two installers to the strings that name them in data, one as a scene component, the other
 * as a settings record; files using a string depend on its exact spelling.
 */
#include "world/camera/CameraTypes.h"

#include "engine/di/MonoInstaller.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "world/camera/CameraInstaller.h"
#include "world/camera/CameraSettingsInstaller.h"

namespace Brawnex {

void RegisterCameraTypes() {
    engine::RegisterComponent<CameraInstaller, engine::MonoInstaller>("Brawnex.CameraInstaller");
    engine::RegisterRecord<CameraSettingsInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.CameraSettingsInstaller");
}

}  // namespace Brawnex
