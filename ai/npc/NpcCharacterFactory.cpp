/*
 * Builds one NPC by filling a new child container, copying the template under the given parent and
 * injecting the copy from that container. The order matters: scene installers run first, the copy
 * becomes the context root before eager bindings resolve, and a bindings source must accept the
 * kind before injection. On success the control takes the container over.
 */
#include "ai/npc/NpcCharacterFactory.h"

#include <exception>
#include <string>

#include "ai/npc/INpcBindingsSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/BindingBuilder.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "services/installers/SubSceneMonoInstaller.h"

namespace Brawnex::AI {

namespace {
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    // The empty deleter lets a container hold a shared pointer to an object owned elsewhere
    // without ever deleting it.
    return std::shared_ptr<T>(&object, [](T*) {});
}
}  // namespace

NpcCharacterControl* NpcCharacterFactory::Create(const NpcCharacterControl& npcTemplate,
                                                 engine::Transform* parent, NpcType npcType) {
    std::shared_ptr<engine::DiContainer> subContainer =
        container.CreateSubContainer(engine::SubContainerManagers::Parent);
    for (SubSceneMonoInstaller* installer :
         engine::Object::FindObjectsOfType<SubSceneMonoInstaller>(true))
        installer->InstallBindingsIntoContainer(*subContainer);

    NpcCharacterControl* control = engine::Object::Instantiate(&npcTemplate, parent);
    if (!control) {
        engine::Debug::LogError("NpcCharacterFactory: the NPC template could not be copied");
        return nullptr;
    }
    subContainer->SetContextRoot(control->gameObject());

    subContainer->ResolveRoots();
    // Rebinding to the scene's registries makes components injected below register there, not with
    // managers of the child container.
    subContainer->Rebind<engine::TickableManager>()
        .FromInstance(Unowned(tickableManager))
        .AsSingle()
        .NonLazy();
    subContainer->Rebind<engine::InitializableManager>()
        .FromInstance(Unowned(initializableManager))
        .AsSingle()
        .NonLazy();

    bool bound = false;
    // The assignment inside the condition is deliberate: the first source returning true ends the
    // search, so later ones are not asked.
    for (const auto& source : container.ResolveAll<INpcBindingsSource>())
        if ((bound = source->InstallNpcBindings(npcType, *control, *subContainer))) break;
    if (!bound) {
        engine::Debug::LogError(Module::General::SafeStringFormat("Not found NPC type {0}",
                                                                  engine::EnumName(npcType)));
        return control;
    }
    try {
        control->InjectFrom(*subContainer);
    } catch (const std::exception& e) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "NpcCharacterFactory: the {0} NPC cannot be built: {1}", engine::EnumName(npcType),
            std::string(e.what())));
        subContainer->Dispose();
        return control;
    }
    // Without this handover the local pointer would be released on return.
    control->KeepSubContainer(subContainer);
    return control;
}

}  // namespace Brawnex::AI
