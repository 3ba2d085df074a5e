#include "engine/scene/SceneManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/SceneData.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {
// Used by the calls that change something, which pass their own name; plain lookups use
// ObjectSystem::Current() instead. Callers must handle null.
ObjectSystem* Objects(const char* what) {
    return ObjectSystem::Require(what);
}
// Logs under the name of the calling function, then returns null for the caller to turn into its
// own empty result.
SceneLoader* Loader(const char* what) {
    SceneLoader* loader = SceneLoader::Current();
    if (!loader) Debug::LogError(std::string(what) + " needs a running engine");
    return loader;
}
// The event getters return references, so something must outlive the call even with no engine.
// There is one static object per event type.
template <class E>
E& Fallback() {
    // Subscriptions made with no engine running go nowhere.
    static E none;
    // Drops what earlier callers subscribed, so handlers do not pile up in the static object.
    none.Clear();
    return none;
}
}  // namespace

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneLoader* loader = Loader("LoadScene");
    return loader ? loader->Load(name, mode) : Scene();
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    SceneLoader* loader = Loader("LoadScene");
    if (!loader) return {};
    const auto& list = loader->buildList();
    // With three listed scenes, 0 to 2 pass while -1 and 3 are refused; an empty list refuses
    // every index.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " cannot be loaded: the build list has " + std::to_string(list.size()) +
                        " scenes");
        return {};
    }
    // The listed entry is used as a name, so it goes through the same name and file checks as any
    // other.
    return loader->Load(list[static_cast<size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    SceneLoader* loader = Loader("LoadSceneAsync");
    return loader ? loader->LoadAsync(name, mode) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    SceneLoader* loader = Loader("LoadSceneAsync");
    if (!loader) return nullptr;
    // The index is turned into a name now, when the call is made, not when the job runs.
    const auto& list = loader->buildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " cannot be loaded: the build list has " + std::to_string(list.size()) +
                        " scenes");
        return nullptr;
    }
    return loader->LoadAsync(list[static_cast<size_t>(buildIndex)], mode);
}

// Takes the first loaded scene of that name. When several share it, pass the Scene itself to
// choose one.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Debug::LogError("Scene \"" + std::string(name) + "\" cannot be unloaded: it is not loaded");
        return nullptr;
    }
    // The loader still refuses the only loaded scene.
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    SceneLoader* loader = Loader("UnloadSceneAsync");
    return loader ? loader->UnloadAsync(scene) : nullptr;
}

Scene SceneManager::GetActiveScene() {
    ObjectSystem* objects = ObjectSystem::Current();
    return objects ? objects->activeScene() : Scene();
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    ObjectSystem* objects = Objects("SetActiveScene");
    // False also when there is no ObjectSystem.
    return objects && objects->SetActiveScene(scene);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    if (ObjectSystem* objects = ObjectSystem::Current())
        for (const auto& s : objects->scenes())
            if (s->name == name) return Scene(s);
    return {};
}

// Scenes outside the build list carry index -1, as do those from CreateScene. Without the lower
// bound, asking for -1 would return the first of them.
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    if (ObjectSystem* objects = ObjectSystem::Current())
        for (const auto& s : objects->scenes())
            if (buildIndex >= 0 && s->buildIndex == buildIndex) return Scene(s);
    return {};
}

Scene SceneManager::GetSceneAt(int index) {
    ObjectSystem* objects = ObjectSystem::Current();
    // Unlike the lookups by name and build index, a miss here is logged.
    if (!objects || index < 0 || index >= static_cast<int>(objects->scenes().size())) {
        Debug::LogError("GetSceneAt: no loaded scene at index " + std::to_string(index));
        return {};
    }
    return Scene(objects->scenes()[static_cast<size_t>(index)]);
}

int SceneManager::sceneCount() {
    ObjectSystem* objects = ObjectSystem::Current();
    return objects ? static_cast<int>(objects->scenes().size()) : 0;
}

// The first call may read the build list from disk. No error is logged when there is no loader.
int SceneManager::sceneCountInBuildSettings() {
    SceneLoader* loader = SceneLoader::Current();
    return loader ? static_cast<int>(loader->buildList().size()) : 0;
}

Scene SceneManager::CreateScene(std::string_view name) {
    ObjectSystem* objects = Objects("CreateScene");
    if (!objects) return {};
    // Only loaded scenes are compared; a load still in the queue with the same name does not stop
    // this.
    if (GetSceneByName(name).IsValid()) {
        Debug::LogError("A scene named \"" + std::string(name) + "\" is already loaded");
        return {};
    }
    // There is no file behind it, hence the empty path and the index -1. It skips the loader and
    // its queue, and is added as Additive because Single would unload the other scenes.
    auto data = objects->NewScene(std::string(name), {}, -1);
    objects->AddLoadedScene(data, LoadSceneMode::Additive);
    return Scene(data);
}

void SceneManager::MoveGameObjectToScene(GameObject* go, const Scene& scene) {
    ObjectSystem* objects = Objects("MoveGameObjectToScene");
    // A null object or an empty Scene is ignored without a message.
    if (!objects || !go || !scene.data()) return;
    objects->MoveGameObjectToScene(*go, *scene.data());
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    ObjectSystem* objects = ObjectSystem::Current();
    return objects ? objects->sceneLoaded : Fallback<Event<Scene, LoadSceneMode>>();
}

Event<Scene>& SceneManager::sceneUnloaded() {
    ObjectSystem* objects = ObjectSystem::Current();
    return objects ? objects->sceneUnloaded : Fallback<Event<Scene>>();
}

Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    ObjectSystem* objects = ObjectSystem::Current();
    return objects ? objects->activeSceneChanged : Fallback<Event<Scene, Scene>>();
}

}  // namespace engine
