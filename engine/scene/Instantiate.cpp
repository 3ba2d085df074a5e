// Object::Instantiate: the object system copies the hierarchy; the component
// registry, which knows every component type, makes and fills the copies of
// the components.

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectSystem.h"
#include "engine/log/Debug.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

class RegistryCloner final : public detail::ComponentCloner {
public:
    Component* AddCopy(GameObject& copy, const Component& original) override {
        const ComponentType* type = ComponentRegistry::Instance().Find(typeid(original));
        if (!type) {
            Debug::LogError("Cannot copy a component of \"" + original.gameObject()->name() +
                            "\": its type is not registered (RegisterComponent)");
            return nullptr;
        }
        return type->add(copy);
    }
    void CopyFields(Component& copy, const Component& original, const CloneMap& map) override {
        // AddCopy made `copy` from this very entry.
        ComponentRegistry::Instance().Find(typeid(original))->copy(copy, original, map);
    }
};

}  // namespace

Object* detail::InstantiateObject(const Object* original, const InstantiateArgs& args) {
    ObjectSystem* system = ObjectSystem::Require("Instantiate");
    if (!system) return nullptr;
    RegistryCloner cloner;
    return system->Instantiate(original, args, cloner);
}

}  // namespace engine
