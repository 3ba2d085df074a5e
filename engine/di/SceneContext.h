#pragma once
// The container of one loaded scene, as a scene behaviour. In its Awake it
//   1. makes its container: a child of the parent container (SetParentContainer,
//      else the one a ContextSceneLoader gave the scene's load, else the
//      context of the scene named `parentScene`, else the project context's
//      container when there is one), with the scene as its context;
//   2. runs the installers in order: `monoInstallers`, then
//      `scriptableObjectInstallers`, then those given with AddInstaller; a
//      settings installer whose file did not load is replaced, with an error,
//      by a default instance of the registered installer type of the same
//      short name (assets are named after their type), so the scene still
//      composes;
//   3. builds it: the eager singletons (ResolveRoots);
//   4. injects every component of the scene that has inject methods (see
//      SceneInjectors), in hierarchy order, so before their Start;
//   5. calls Initialize on the initializables in binding order.
// Its Kernel ticks the container's tickables from then on; OnDestroy (the
// scene unloading) disposes the container.
//
// Put the context first in the scene so that its Awake (and the injection)
// runs before the other objects' Awake.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/scene/AssetRef.h"

namespace engine {

class DiContainer;
class Installer;
class Kernel;

class SceneContext : public MonoBehaviour {
public:
    SceneContext();
    ~SceneContext() override;

    /// Scene behaviours of this scene whose bindings go first, in order.
    std::vector<Ref<MonoInstaller>> monoInstallers;
    /// Settings-asset installers, run after the MonoInstallers, in order.
    std::vector<AssetRef<ScriptableObjectInstaller>> scriptableObjectInstallers;
    /// A loaded scene whose context's container is this one's parent (the
    /// arena scenes name the game scene).
    std::string parentScene;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("monoInstallers", monoInstallers);
        v("scriptableObjectInstallers", scriptableObjectInstallers);
        v("parentScene", parentScene);
    }

    /// Before Awake: the parent container (wins over `parentScene`).
    void SetParentContainer(std::shared_ptr<DiContainer> parent);
    /// Before Awake: a plain installer run after the listed ones.
    void AddInstaller(std::shared_ptr<Installer> installer);

    /// The container; null before Awake.
    const std::shared_ptr<DiContainer>& Container() const { return container_; }
    bool IsBuilt() const { return built_; }

    /// The context of a loaded scene, or null.
    static SceneContext* Find(const Scene& scene);
    static SceneContext* FindByName(std::string_view sceneName);

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<DiContainer> ParentContainer() const;
    /// A default instance of the installer type named like the asset; null
    /// (logged) when no registered type has that name.
    ScriptableObjectInstaller* DefaultInstaller(const std::string& assetName);
    void InjectScene();

    std::shared_ptr<DiContainer> parent_;
    std::vector<std::shared_ptr<Installer>> installers_;
    std::vector<std::shared_ptr<ScriptableObjectInstaller>> defaultInstallers_;
    std::shared_ptr<DiContainer> container_;
    std::unique_ptr<Kernel> kernel_;
    bool built_ = false;
};

/// Registers the container's component types ("Engine.SceneContext") for scene
/// files. Called once by the app and by tests; repeated calls do nothing.
void RegisterDiComponents();

}  // namespace engine
