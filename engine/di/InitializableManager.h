#pragma once
// Calls Initialize() once on each of a container's initializables, in
// registration order (binding order for the services the container builds).
// The container's owner (scene context, Kernel) calls Initialize() after the
// container is built and the scene's objects are injected; a later call
// initializes only what was added since. A throwing Initialize is logged.

#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"

namespace engine {

class InitializableManager {
public:
    /// Adding an object twice keeps one entry.
    void Add(std::shared_ptr<IInitializable> initializable);
    void Add(IInitializable& initializable);
    /// Takes out an entry that has not been initialized yet; else does nothing.
    void Remove(const IInitializable& initializable);

    /// Initializes every entry not initialized yet, in order; entries added by
    /// an Initialize run in the same call.
    void Initialize();

    size_t Count() const { return entries_.size(); }
    size_t PendingCount() const;

private:
    struct Entry {
        std::shared_ptr<IInitializable> item;
        bool done;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
