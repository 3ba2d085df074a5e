#pragma once
// The parent containers that ContextSceneLoader has promised to scenes still
// loading, per engine: a SceneContext takes the first one pending for its
// scene's name in its Awake; a load that ends without a context taking it
// withdraws its entry.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AsyncOperation;
class DiContainer;
class Engine;

namespace detail {

class SceneContextParents {
public:
    explicit SceneContextParents(Engine&) {}

    void Add(const AsyncOperation* load, std::string scene, std::shared_ptr<DiContainer> parent) {
        entries_.push_back({load, std::move(scene), std::move(parent)});
    }

    /// The parent promised to the oldest pending load of `scene`; null when none.
    std::shared_ptr<DiContainer> Take(std::string_view scene) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->scene != scene) continue;
            std::shared_ptr<DiContainer> parent = std::move(it->parent);
            entries_.erase(it);
            return parent;
        }
        return nullptr;
    }

    void Withdraw(const AsyncOperation* load) {
        std::erase_if(entries_, [load](const Entry& e) { return e.load == load; });
    }

private:
    struct Entry {
        const AsyncOperation* load;
        std::string scene;
        std::shared_ptr<DiContainer> parent;
    };
    std::vector<Entry> entries_;
};

}  // namespace detail
}  // namespace engine
