#pragma once
// Calls Dispose() on a container's disposables when the container is disposed,
// in reverse registration order, so a service is disposed before the services
// it was built from. A throwing Dispose is logged and the others still run.

#include <memory>
#include <vector>

#include "engine/di/IDisposable.h"

namespace engine {

class DisposableManager {
public:
    /// Adding an object twice keeps one entry.
    void Add(std::shared_ptr<IDisposable> disposable);
    void Add(IDisposable& disposable);
    /// Takes an entry out without disposing it; an unknown one is ignored.
    void Remove(const IDisposable& disposable);

    /// Disposes every entry, newest first, and empties the list.
    void Dispose();

    size_t Count() const { return entries_.size(); }

private:
    std::vector<std::shared_ptr<IDisposable>> entries_;
};

}  // namespace engine
