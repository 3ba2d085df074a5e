/*
 * Keeps one ordered list of disposables, unique by address, and empties it in a single backwards
 * pass. Both Add overloads meet in the same null and duplicate check, so an object keeps its first
 * position.
 */
#include "engine/di/DisposableManager.h"

#include <algorithm>
#include <exception>

#include "engine/di/detail/TickList.h"
#include "engine/log/Debug.h"

namespace engine {

void DisposableManager::Add(std::shared_ptr<IDisposable> disposable) {
    if (!disposable) return;
    for (const auto& e : entries_)
        if (e.get() == disposable.get()) return;
    entries_.push_back(std::move(disposable));
}

void DisposableManager::Add(IDisposable& disposable) {
    Add(detail::Unowned(disposable));
}

void DisposableManager::Remove(const IDisposable& disposable) {
    std::erase_if(entries_, [&](const auto& e) { return e.get() == &disposable; });
}

void DisposableManager::Dispose() {
    // Taken first: a Dispose may add or remove entries.
    auto entries = std::move(entries_);
    // A moved-from vector has unspecified contents, so this makes it surely empty. What a Dispose
    // adds lands here and waits for the next call.
    entries_.clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        try {
            (*it)->Dispose();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Unknown exception in Dispose");
        }
    }
}

}  // namespace engine
