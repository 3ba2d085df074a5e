/*
 * Keeps initializables in the order added, each with a done flag, and runs the pending ones front
 * to back. Finished entries stay in the list, so the duplicate check in Add also stops an object
 * from being initialized again.
 */
#include "engine/di/InitializableManager.h"

#include <algorithm>
#include <exception>

#include "engine/di/detail/TickList.h"
#include "engine/log/Debug.h"

namespace engine {

void InitializableManager::Add(std::shared_ptr<IInitializable> initializable) {
    if (!initializable) return;
    for (const auto& e : entries_)
        if (e.item.get() == initializable.get()) return;
    entries_.push_back({std::move(initializable), false});
}

void InitializableManager::Add(IInitializable& initializable) {
    Add(detail::Unowned(initializable));
}

void InitializableManager::Remove(const IInitializable& initializable) {
    std::erase_if(entries_,
                  [&](const Entry& e) { return !e.done && e.item.get() == &initializable; });
}

void InitializableManager::Initialize() {
    // By index, and the item copied: an Initialize may add entries.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].done) continue;
        // Set before the call, so a nested Initialize skips this entry and one that throws is not
        // retried. Entries up to i are then all done, and as Remove spares those, a removal made
        // meanwhile shifts only later ones.
        entries_[i].done = true;
        std::shared_ptr<IInitializable> item = entries_[i].item;
        try {
            item->Initialize();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Unknown exception in Initialize");
        }
    }
}

size_t InitializableManager::PendingCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done; }));
}

}  // namespace engine
