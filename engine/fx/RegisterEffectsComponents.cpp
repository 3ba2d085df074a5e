/*
 * Registers the engine's own components first, then ParticleSystem with Behaviour as its base.
 */
#include "engine/fx/RegisterEffectsComponents.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/RegisterComponent.h"

namespace engine {

void RegisterEffectsComponents() {
    RegisterEngineComponents();
    RegisterComponent<ParticleSystem, Behaviour>("Engine.ParticleSystem");
}

}  // namespace engine
