/*
 * Answers scene queries by reading the storage the handle shares. An empty handle gets a fixed
 * fallback from each query, so callers may ask without testing IsValid() first.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneData.h"

namespace engine {

namespace {
// name() and path() return references, so their fallback must outlive the call.
const std::string kEmpty;
}

const std::string& Scene::name() const {
    return data_ ? data_->name : kEmpty;
}
const std::string& Scene::path() const {
    return data_ ? data_->path : kEmpty;
}
int Scene::buildIndex() const {
    return data_ ? data_->buildIndex : -1;
}
bool Scene::isLoaded() const {
    return data_ && data_->loaded;
}
int Scene::handle() const {
    return data_ ? data_->handle : 0;
}
int Scene::rootCount() const {
    return data_ ? static_cast<int>(data_->roots.size()) : 0;
}

// Returns a fresh list, so later root changes don't disturb a caller's loop.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (!data_) return out;
    out.reserve(data_->roots.size());
    for (Transform* t : data_->roots) out.push_back(t->gameObject());
    return out;
}

}  // namespace engine
