/*
 * Registers the physics components first, then NavMeshSurface with Behaviour as its base, under
 * its name in files.
 */
#include "engine/navigation/RegisterNavigationComponents.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/scene/RegisterComponent.h"

namespace engine {

void RegisterNavigationComponents() {
    RegisterPhysicsComponents();
    RegisterComponent<NavMeshSurface, Behaviour>("Engine.NavMeshSurface");
}

}  // namespace engine
