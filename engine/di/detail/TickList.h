#pragma once
// An ordered list of objects ticked in a pass, safe to change during the pass:
// a removed entry is not ticked again in that pass, an added one waits for the
// next pass. Used by the container's managers.

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/log/Debug.h"

namespace engine::detail {

template <class I>
class TickList {
public:
    /// Appends `item`; an item already in the list is not added twice.
    void Add(std::shared_ptr<I> item) {
        if (!item || Contains(item.get())) return;
        entries_.push_back({std::move(item), false});
    }

    /// Takes `item` out; an item not in the list is ignored.
    void Remove(const I* item) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return !e.removed && e.item.get() == item; });
        if (it == entries_.end()) return;
        if (running_ > 0) {
            // Erasing would shift the indexes the running pass walks.
            it->removed = true;
            dirty_ = true;
        } else {
            entries_.erase(it);
        }
    }

    bool Contains(const I* item) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return !e.removed && e.item.get() == item; });
    }

    size_t Count() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const Entry& e) { return !e.removed; }));
    }

    void Clear() {
        if (running_ > 0) {
            for (auto& e : entries_) e.removed = true;
            dirty_ = true;
        } else {
            entries_.clear();
        }
    }

    /// Calls `fn` on every entry present when the pass starts, in order; an
    /// exception is logged and the pass goes on.
    template <class Fn>
    void Run(Fn&& fn) {
        ++running_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            // Copy: the call may add entries and reallocate the vector.
            std::shared_ptr<I> item = entries_[i].item;
            try {
                fn(*item);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            } catch (...) {
                Debug::LogException("Unknown exception in a container callback");
            }
        }
        if (--running_ == 0 && dirty_) {
            std::erase_if(entries_, [](const Entry& e) { return e.removed; });
            dirty_ = false;
        }
    }

    /// The live entries, in order.
    std::vector<std::shared_ptr<I>> Items() const {
        std::vector<std::shared_ptr<I>> out;
        for (const auto& e : entries_)
            if (!e.removed) out.push_back(e.item);
        return out;
    }

private:
    struct Entry {
        std::shared_ptr<I> item;
        bool removed;
    };
    std::vector<Entry> entries_;
    int running_ = 0;
    bool dirty_ = false;
};

/// A non-owning shared_ptr, for objects that add themselves by reference.
template <class I>
std::shared_ptr<I> Unowned(I& item) {
    return std::shared_ptr<I>(std::shared_ptr<void>(), &item);
}

}  // namespace engine::detail
