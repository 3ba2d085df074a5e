#pragma once
// Scene: a value handle to a loaded (or once loaded) scene, as passed to the
// sceneLoaded / sceneUnloaded events and returned by SceneManager. Copies
// compare equal when they name the same scene; an unloaded scene keeps its
// name, path and build index but has no objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/EnumNames.h"

namespace engine {

class GameObject;
namespace detail {
struct SceneData;
}

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
public:
    Scene() = default;
    explicit Scene(std::shared_ptr<detail::SceneData> data) : data_(std::move(data)) {}

    bool IsValid() const { return data_ != nullptr; }
    /// Empty for an invalid scene.
    const std::string& name() const;
    /// The data-relative file ("scenes/Arena.json"); empty for made scenes.
    const std::string& path() const;
    /// Position in the build list (data/scenes/build.json), or -1.
    int buildIndex() const;
    bool isLoaded() const;
    /// Unique per engine; 0 for an invalid scene.
    int handle() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return data_ == other.data_; }

    /// The storage (object system and scene loader).
    detail::SceneData* data() const { return data_.get(); }

private:
    std::shared_ptr<detail::SceneData> data_;
};

}  // namespace engine
