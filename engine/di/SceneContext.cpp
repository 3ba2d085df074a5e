/*
 * Composes a scene's container in Awake and takes it down in OnDestroy. container_ doubles as the
 * phase flag: once it is set, SetParentContainer and AddInstaller refuse changes and a second
 * Awake returns. Awake picks the parent, runs the installers, resolves the roots, injects the
 * scene and then initializes; the order matters because a later step uses bindings or objects that
 * earlier ones made.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneInjectors.h"
#include "engine/di/detail/SceneContextParents.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetRefCodec.h"
#include "engine/scene/RegisterComponent.h"

namespace engine {

SceneContext::SceneContext() = default;
SceneContext::~SceneContext() = default;

void SceneContext::SetParentContainer(std::shared_ptr<DiContainer> parent) {
    if (container_) {
        Debug::LogError("SceneContext: the parent container must be set before Awake");
        return;
    }
    parent_ = std::move(parent);
}

void SceneContext::AddInstaller(std::shared_ptr<Installer> installer) {
    if (container_) {
        Debug::LogError("SceneContext: installers must be added before Awake");
        return;
    }
    if (installer) installers_.push_back(std::move(installer));
}

SceneContext* SceneContext::Find(const Scene& scene) {
    // Passing true includes inactive objects, so a context can be found before its Awake has run;
    // its container may then still be null.
    for (SceneContext* context : Object::FindObjectsOfType<SceneContext>(true))
        if (context->gameObject()->scene() == scene) return context;
    return nullptr;
}

SceneContext* SceneContext::FindByName(std::string_view sceneName) {
    for (SceneContext* context : Object::FindObjectsOfType<SceneContext>(true))
        if (context->gameObject()->scene().name() == sceneName) return context;
    return nullptr;
}

// Works down the sources in order of precedence. Taking a promised parent removes its entry, so a
// second call could give another answer; Awake therefore calls this once and keeps the result in
// its container.
std::shared_ptr<DiContainer> SceneContext::ParentContainer() const {
    if (parent_) return parent_;
    Engine* engine = Engine::Current();
    if (auto* pending = engine ? engine->FindService<detail::SceneContextParents>() : nullptr)
        if (auto promised = pending->Take(gameObject()->scene().name())) return promised;
    // A named parent that is absent or has no container ends the search: the project container is
    // not tried, and Awake then makes a container without a parent.
    if (!parentScene.empty()) {
        SceneContext* parent = FindByName(parentScene);
        if (parent && parent->container_) return parent->container_;
        Debug::LogError("SceneContext of \"" + gameObject()->scene().name() +
                        "\": no built context in scene \"" + parentScene + "\"");
        return nullptr;
    }
    if (ProjectContext* project = engine ? engine->FindService<ProjectContext>() : nullptr)
        return project->ContainerPtr();
    return nullptr;
}

void SceneContext::Awake() {
    if (container_) return;
    auto parent = ParentContainer();
    container_ = parent ? parent->CreateSubContainer() : std::make_shared<DiContainer>();
    container_->SetContextScene(gameObject()->scene());
    kernel_ = std::make_unique<Kernel>(container_);

    for (const auto& installer : monoInstallers) {
        if (!installer) {
            Debug::LogError("SceneContext: an entry of monoInstallers is missing; it is skipped");
            continue;
        }
        // Injected just before it runs, so an installer can receive what the parent container and
        // the installers ahead of it have bound.
        container_->InjectComponent(*installer);
        container_->InstallInstance(static_cast<Installer&>(*installer));
    }
    for (const auto& asset : scriptableObjectInstallers) {
        ScriptableObjectInstaller* installer = asset ? asset.get() : DefaultInstaller(asset.name());
        if (installer) container_->InstallInstance(static_cast<Installer&>(*installer));
    }
    for (const auto& installer : installers_) container_->InstallInstance(*installer);

    container_->ResolveRoots();
    InjectScene();
    kernel_->Initialize();
    built_ = true;
}

// The name after the last slash is the type to look for: "Settings/AudioInstaller" gives
// "AudioInstaller". Without a slash, npos + 1 wraps to 0 and the whole name is used.
ScriptableObjectInstaller* SceneContext::DefaultInstaller(const std::string& assetName) {
    // Settings assets are named after their type, so a file that did not load
    // still tells which installer it stood for.
    const std::string typeName = assetName.substr(assetName.find_last_of('/') + 1);
    for (const TypeInfo* info :
         TypeRegistry::Instance().GetImplementations<ScriptableObjectInstaller>()) {
        if (info->name != typeName) continue;
        auto installer = TypeRegistry::Instance().Create<ScriptableObjectInstaller>(*info);
        if (!installer) break;
        installer->SetName(assetName);
        // No loader handles this instance, so its load hooks are called here, before it binds
        // anything.
        installer->OnAfterDeserialize();
        installer->OnEnable();
        Debug::LogError("SceneContext: the settings installer \"" + assetName +
                        "\" did not load; it is installed with its defaults");
        // The caller gets a raw pointer; this list owns the installer for as long as the context
        // exists.
        defaultInstallers_.push_back(installer);
        return installer.get();
    }
    Debug::LogError("SceneContext: the settings installer \"" + assetName +
                    "\" is missing; it is skipped");
    return nullptr;
}

void SceneContext::InjectScene() {
    for (GameObject* root : gameObject()->scene().GetRootGameObjects()) {
        for (MonoBehaviour* behaviour : root->GetComponentsInChildren<MonoBehaviour>(true)) {
            // The installers were injected before they ran.
            if (behaviour == this || dynamic_cast<MonoInstaller*>(behaviour)) continue;
            container_->InjectComponent(*behaviour);
        }
    }
}

void SceneContext::OnDestroy() {
    // The kernel disposes the container; the container object lives on for
    // child contexts that still hold it as their parent.
    kernel_.reset();
}

void RegisterDiComponents() {
    // Settings installers are read from files as ScriptableObjectInstallers.
    TypeRegistry::Instance().Register<ScriptableObjectInstaller, SettingsAsset>(
        "Engine.ScriptableObjectInstaller");
    RegisterComponent<SceneContext, MonoBehaviour>("Engine.SceneContext");
}

}  // namespace engine
