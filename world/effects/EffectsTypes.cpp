/*
 * Ties fixed type names to their C++ classes: the library as a data record, the installer as a
 * component registered with its MonoInstaller base.
 */
#include "world/effects/EffectsTypes.h"

#include "engine/di/MonoInstaller.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "world/effects/VisualEffectsInstaller.h"
#include "world/effects/VisualEffectsLibrary.h"

namespace Brawnex {

void RegisterEffectsTypes() {
    engine::RegisterRecord<VisualEffectsLibrary>("Brawnex.VisualEffectsLibrary");
    engine::RegisterComponent<VisualEffectsInstaller, engine::MonoInstaller>(
        "Brawnex.VisualEffectsInstaller");
}

}  // namespace Brawnex
