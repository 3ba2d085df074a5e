#include "engine/core/CoreTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterEngineComponents() {
    auto& types = TypeRegistry::Instance();
    // Re-registering returns the existing entries, so this is idempotent.
    types.Register<Object>("Engine.Object");
    types.Register<GameObject, Object>("Engine.GameObject");
    types.Register<Component, Object>("Engine.Component");
    types.Register<Behaviour, Component>("Engine.Behaviour");
    types.Register<MonoBehaviour, Behaviour>("Engine.MonoBehaviour");
    // Transforms are made with their game object; the entry gives it a name
    // in files and messages.
    types.Register<Transform, Component>("Engine.Transform");
}

}  // namespace engine
