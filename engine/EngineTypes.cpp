/*
 * Gathers the engine's type registration into one call, running each module's register function in
 * turn, with `RegisterEngineComponents` first. A new module needs its own call added here.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/di/SceneContext.h"
#include "engine/fx/RegisterEffectsComponents.h"
#include "engine/localization/Localize.h"
#include "engine/navigation/RegisterNavigationComponents.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/ui/RegisterUiComponents.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterEngineComponents();
    RegisterAnimationComponents();
    RegisterEffectsComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
    RegisterDiComponents();
    RegisterUiComponents();
    // Registered directly, with `MonoBehaviour` given as its base; files that name the type depend
    // on this exact string.
    RegisterComponent<Localize, MonoBehaviour>("Engine.Localize");
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
}

}  // namespace engine
