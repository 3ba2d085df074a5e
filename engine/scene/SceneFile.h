#pragma once
// Reads and writes the scene and prefab file format (data/README.md):
//
//   {"objects": [
//     {"id": 1, "name": "Arena", "tag": "Untagged", "layer": 0, "active": true,
//      "parent": 0,
//      "transform": {"position": {"x": 0, "y": 0, "z": 0},
//                    "euler": {"x": 0, "y": 90, "z": 0},     // or "rotation": {x,y,z,w}
//                    "scale": {"x": 1, "y": 1, "z": 1}},
//      "components": [
//        {"type": "Brawnex.World.Spawner", "id": 2, "enabled": true,
//         "fields": {"count": 3, "target": 1, "template": {"prefab": "Fighter"}}}]}]}
//
// Building goes in two stages so that references resolve to any object of the
// same file: BuildObjects makes the objects, hierarchy and components in a
// holder that is not live (no callbacks run), ReadFields then reads every
// component's fields. The scene loader and the prefab loader use it; the
// caller makes the objects live. Errors name the file, object and field; the
// build goes on with defaults. Event fields (SceneEvent) are lists of calls
// to registered methods of other objects in the file (SceneEvent.h).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/JsonContext.h"
#include "engine/scene/RefCodec.h"

namespace engine {

class Component;
class GameObject;
struct ComponentType;
namespace detail {
struct SceneData;
}

class SceneFile {
public:
    /// `source` names the file in messages ("scenes/Arena.json").
    explicit SceneFile(std::string source) : source_(std::move(source)) {}

    /// Reads and parses the file; false (error logged) when it is missing or
    /// not JSON.
    bool Load(const std::filesystem::path& file);
    void SetDocument(Json doc) { doc_ = std::move(doc); }

    /// Stage 1, into a holder that is not live.
    void BuildObjects(detail::SceneData& into);
    /// Stage 2.
    void ReadFields();

    /// The file's root objects, in file order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    const std::string& source() const { return source_; }

    /// The file text of these hierarchies (roots and every descendant).
    static Json Write(const std::vector<GameObject*>& roots, const std::string& source = {});

private:
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const Json* fields;
        std::string where;
    };
    void BuildObject(const Json& entry, size_t index, detail::SceneData& into,
                     std::vector<std::pair<GameObject*, int64_t>>& parents);

    std::string source_;
    Json doc_;
    SceneFileRefs refs_;
    std::vector<PendingFields> pending_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
