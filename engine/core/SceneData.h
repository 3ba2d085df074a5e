#pragma once
// The storage behind a Scene handle: the game objects a scene owns, its root
// order and its identity. Only the object system and the scene loader touch
// it; game code sees `Scene`. Prefab assets and objects being built live in
// holders of the same shape that are never loaded, so everything in them is
// inactive in the hierarchy.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

namespace detail {

enum class SceneKind {
    Loaded,      // a scene from a file, or made at run time
    Persistent,  // the "DontDestroyOnLoad" scene
    Assets,      // prefab assets: never live
    Staging,     // copies and scenes being built: never live
};

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;  // data-relative file, empty for made scenes
    int buildIndex = -1;
    SceneKind kind = SceneKind::Loaded;
    bool loaded = false;                               // its objects can be active in the hierarchy
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order
    std::vector<Transform*> roots;                     // sibling order

    bool live() const {
        return loaded && (kind == SceneKind::Loaded || kind == SceneKind::Persistent);
    }
};

}  // namespace detail
}  // namespace engine
