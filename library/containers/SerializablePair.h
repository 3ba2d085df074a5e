#pragma once
// A stored key/value record, for settings written as lists of pairs.

#include <utility>

namespace Module::General {

template <class TKey, class TValue>
class SerializablePair {
public:
    SerializablePair() = default;
    SerializablePair(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}

    TKey key{};
    TValue value{};

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

}  // namespace Module::General
