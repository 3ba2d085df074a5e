/*
 * Assembles a fighter in stages whose order matters. Bindings go into a fresh sub-container first,
 * then the template is copied, then the bindings that need the copy or its kind are added, and
 * only then is the copy injected. The battle service hears of the fighter after injection has
 * succeeded, so a failed build never reaches it. Turning the joint to the spawn yaw comes last.
 */
#include "fighters/factory/CharacterFactory.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/InitializableManager.h"
#include "engine/di/TickableManager.h"
#include "engine/log/Debug.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/spawn/CharacterSpawnPoint.h"
#include "library/extensions/Extensions.h"
#include "services/installers/SubSceneMonoInstaller.h"

namespace Brawnex::Characters {

namespace {

/// Interpolation factor of the turn to the spawn yaw; clamped to 1, so the
/// target becomes that yaw itself.
constexpr float kSpawnRotationFactor = 100000.0f;

// Wraps an object in a shared pointer whose deleter does nothing, so a container can hold it
// without ever destroying it. The object must therefore outlive every copy of the pointer.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

}  // namespace

CharacterControl* CharacterFactory::Create(const CharacterControl& characterTemplate,
                                           CharacterSpawnPoint& parent,
                                           CharacterType characterType) {
    std::shared_ptr<engine::DiContainer> subContainer =
        container.CreateSubContainer(engine::SubContainerManagers::Parent);

    // Pre-bindings: what every fighter needs, then the loaded scenes' share.
    const auto sources = container.ResolveAll<ICharacterComponentsInstallerSource>();
    // The same list of sources serves twice: here for each source's shared bindings, and later to
    // find the one that provides this fighter's kind.
    for (const auto& source : sources) source->InstallPreBindings(*subContainer);
    for (SubSceneMonoInstaller* installer :
         engine::Object::FindObjectsOfType<SubSceneMonoInstaller>(true))
        installer->InstallBindingsIntoContainer(*subContainer);

    CharacterControl* control =
        engine::Object::Instantiate(&characterTemplate, parent.SpawnPoint());
    if (!control) {
        engine::Debug::LogError("CharacterFactory: the fighter template could not be copied");
        return nullptr;
    }
    subContainer->SetContextRoot(control->gameObject());

    // Post-bindings.
    subContainer->ResolveRoots();
    // The sub-container is pointed at the managers this factory was given, so whatever a fighter's
    // components register there joins the factory's managers, not ones private to the fighter.
    subContainer->Rebind<engine::TickableManager>()
        .FromInstance(Unowned(tickableManager))
        .AsSingle()
        .NonLazy();
    subContainer->Rebind<engine::InitializableManager>()
        .FromInstance(Unowned(initializableManager))
        .AsSingle()
        .NonLazy();
    subContainer
        ->Bind<Core::IComponentModel<ICharacterComponent>, ICharacterEntity,
               IDataHoldable<CharacterPhysicalData>, IDataHoldable<CharacterPickupData>,
               IDataHoldable<CharacterAnimationData>, IDataHoldable<CharacterVisualData>,
               IDataHoldable<CharacterBodyData>, IDataHoldable<CharacterSoundData>>()
        .To<CharacterControl>()
        // Not FromInstance, which would inject the entity when a component
        // first resolves it; the entity is injected below, once.
        .FromMethod([control] { return Unowned(*control); })
        .AsSingle();
    subContainer->Bind<CharacterType>().FromInstance(characterType).AsSingle().NonLazy();

    // A fighter that cannot be completed is not left half-built in the arena.
    auto discard = [&] {
        // The copy is destroyed while its container still exists, and the container is disposed of
        // afterwards. The lambda returns null, so callers can write "return discard()".
        engine::Object::DestroyImmediate(control->gameObject());
        subContainer->Dispose();
        return nullptr;
    };
    // Has to precede Inject, which needs the kind's component bindings to be in place.
    if (!InstallComponentsInstaller(characterType, *subContainer, sources)) return discard();
    try {
        // Failures to build a component arrive here as exceptions; catching them turns one bad
        // fighter into a logged null instead of an error that leaves Create.
        subContainer->Inject(*control);
    } catch (const std::exception& e) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "CharacterFactory: the {0} fighter cannot be built: {1}",
            engine::EnumName(characterType), std::string(e.what())));
        return discard();
    }
    // The local shared pointer ends with this call, so the finished fighter takes a share of its
    // container.
    control->KeepSubContainer(subContainer);

    battleService.AuthorizePlayer(*control);

    if (engine::Rigidbody* body = control->CharacterRigidbody()) {
        if (auto* joint = body->GetComponent<engine::ConfigurableJoint>()) {
            // Only the yaw is used: a spawn rotation of (10, 90, 5) gives Euler(0, 90, 0), which
            // leaves the fighter upright. A fighter without a rigid body or joint is still
            // returned, just not turned.
            const engine::Quaternion yaw =
                engine::Quaternion::Euler(0, parent.GetSpawnRotation().y, 0);
            joint->SetTargetRotation(
                engine::Quaternion::Lerp(joint->targetRotation(), yaw, kSpawnRotationFactor));
        }
    }
    return control;
}

bool CharacterFactory::InstallComponentsInstaller(
    CharacterType characterType, engine::DiContainer& subContainer,
    const std::vector<std::shared_ptr<ICharacterComponentsInstallerSource>>& sources) {
    // Refused before the sources are asked, so a source that offered this kind would not be used.
    if (characterType == CharacterType::OnlinePlayer) {
        engine::Debug::LogError("ONLINE PLAYER NOT REALIZE IN THIS CASE!");
        return false;
    }
    // The first source that accepts the kind wins and later ones are not asked, so the kind gets
    // one installer even if two sources provide it.
    for (const auto& source : sources)
        if (source->InstallComponentsInstaller(characterType, subContainer)) return true;
    engine::Debug::LogError(Module::General::SafeStringFormat("Not found character type {0}",
                                                              engine::EnumName(characterType)));
    return false;
}

}  // namespace Brawnex::Characters
