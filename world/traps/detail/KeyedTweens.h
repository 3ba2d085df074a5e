#pragma once
// KeyedTweens: the pending delayed calls of a trap, one per fighter or item,
// in the order they were made. A call that has run keeps its entry until it
// is removed. Main thread only.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Brawnex::Traps::detail {

template <class T>
class KeyedTweens {
public:
    struct Entry {
        engine::Ref<T> key;
        engine::Tween tween;
    };

    bool Contains(const T& key) const { return Find(key) != entries_.end(); }
    void Add(T& key, engine::Tween tween) { entries_.push_back({engine::Ref<T>(&key), tween}); }
    /// Ends the call without running it and drops the entry; false when none.
    bool Remove(const T& key) {
        auto it = Find(key);
        if (it == entries_.end()) return false;
        engine::Tween tween = it->tween;
        entries_.erase(it);
        tween.Kill();
        return true;
    }
    /// Ends every call and drops every entry.
    void Clear() {
        auto entries = std::move(entries_);
        entries_.clear();
        for (auto& entry : entries) entry.tween.Kill();
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }

private:
    auto Find(const T& key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.key.get() == &key; });
    }
    std::vector<Entry> entries_;
};

}  // namespace Brawnex::Traps::detail
