#pragma once
// Loads scene files into the object system, at once or over a few frames, and
// knows the build list (data/scenes/build.json: a list of scene names; a
// scene's build index is its position there, -1 when absent). An engine
// service; SceneManager is its game-facing face. Asynchronous operations
// advance one step per frame in the Coroutines phase (before coroutines
// resume), one operation at a time in the order they were started.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class ObjectSystem;
class SceneFile;

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    /// Null when no engine runs or it is shutting down.
    static SceneLoader* Current();

    /// An invalid scene (and an error) for a bad name or a missing file.
    Scene Load(std::string_view name, LoadSceneMode mode);
    /// Null (and an error) for a bad name or a missing file.
    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadSceneMode mode);
    /// Null (and an error) when the scene is not loaded or is the only one.
    std::shared_ptr<AsyncOperation> UnloadAsync(const Scene& scene);

    /// The position of `name` in the build list, or -1.
    int BuildIndexOf(std::string_view name);
    const std::vector<std::string>& buildList();

    /// A plain file name of the scenes folder: not empty, no path separator, no "..".
    static bool IsSceneName(std::string_view name);
    /// Checks a scene name and finds its file; false with an error.
    static bool ResolveScene(std::string_view name, std::string& relative, std::string& absolute);

private:
    struct Job;
    void Advance();
    std::unique_ptr<SceneFile> Read(std::string_view name, Scene& scene);

    Engine& engine_;
    ObjectSystem& objects_;
    PhaseHookHandle hook_;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::vector<std::string> buildList_;
    bool buildListRead_ = false;
};

}  // namespace engine
