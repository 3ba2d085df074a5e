#pragma once
// SceneManager: the game-facing scene calls. Scenes are JSON files under
// data/scenes/<name>.json (the format is in data/README.md); a name is a plain
// file name, and one with a path separator or ".." is refused with an error.
//
//   SceneManager::LoadScene("Menu");                          // now, single
//   auto op = SceneManager::LoadSceneAsync("Arena1", LoadSceneMode::Additive);
//   op->SetAllowSceneActivation(false);  // holds at progress 0.9
//   SceneManager::sceneLoaded().Subscribe([](Scene s, LoadSceneMode m) { ... });
//
// Single mode unloads every loaded scene except the persistent
// (DontDestroyOnLoad) one. Every call works on the running engine's scenes.

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class GameObject;

class SceneManager {
public:
    /// Loads and activates the scene before returning: Awake/OnEnable of its
    /// objects, then sceneLoaded. An invalid scene on error.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over the next frames; null on a bad name or missing file.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// The scene at `buildIndex` of the build list; null (logged) outside it.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads in the next frame (OnDisable/OnDestroy, then sceneUnloaded);
    /// null when the scene is not loaded or is the only loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);

    /// New game objects go to the active scene.
    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    /// The first loaded scene of that name; invalid when none.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneAt(int index);
    /// Loaded scenes (the persistent scene is not counted).
    static int sceneCount();
    static int sceneCountInBuildSettings();
    /// An empty loaded scene made at run time.
    static Scene CreateScene(std::string_view name);
    /// Moves a root object (with its children) to a loaded scene.
    static void MoveGameObjectToScene(GameObject* go, const Scene& scene);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    /// (previous, new) active scene.
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
