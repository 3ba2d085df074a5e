#pragma once
// The keyed table the game uses for editor-made configuration: an ordinary
// mutable dictionary whose only stored state is an ordered list of key/value
// entries. A hash map from key to list position, rebuilt after every load and
// removal, serves lookups; a key stored several times resolves to its last
// entry. Misuse is logged and skipped; only reading a missing key through the
// indexer throws (KeyNotFoundException), as callers expect.

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"

namespace Module::General {

class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

namespace detail {
// Text and object keys can be null; such entries are kept but never mapped.
template <class K>
bool IsNullKey(const K& key) {
    if constexpr (requires { key == nullptr; })
        return key == nullptr;
    else
        return false;
}

template <class K>
struct KeyHash {
    size_t operator()(const K& key) const {
        if constexpr (requires { std::hash<K>{}(key); })
            return std::hash<K>{}(key);
        else
            return key.GetHashCode();
    }
};
}  // namespace detail

/// Untyped base: the editor's display flag and the duplicate finder.
class SerializableDictionaryBase {
public:
    virtual ~SerializableDictionaryBase() = default;
    virtual std::map<int, int> GetKeysFirstIndexes() const = 0;

    bool IsSingleLineView = true;
};

template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionaryBase {
public:
    class SerializableKeyValuePair {
    public:
        SerializableKeyValuePair() = default;
        SerializableKeyValuePair(TKey key, TValue value)
            : Key(std::move(key)), Value(std::move(value)) {}
        void SetValue(TValue value) { Value = std::move(value); }

        TKey Key{};
        TValue Value{};

        template <class V>
        void Fields(V& v) {
            v("Key", Key);
            v("Value", Value);
        }
    };
    using KeyPositionMap = std::unordered_map<TKey, uint32_t, detail::KeyHash<TKey>>;

    SerializableDictionary() { keyPositions = MakeKeyPositions(); }
    SerializableDictionary(std::initializer_list<std::pair<TKey, TValue>> entries) {
        for (const auto& [k, v] : entries) list.emplace_back(k, v);
        OnAfterDeserialize();
    }

    void OnBeforeSerialize() {}
    /// Rebuilds the key map from the stored list (the last duplicate wins).
    void OnAfterDeserialize() { keyPositions = MakeKeyPositions(); }

    /// The value of `key`; throws KeyNotFoundException for a missing key.
    const TValue& Get(const TKey& key) const {
        auto it = keyPositions.find(key);
        if (it == keyPositions.end())
            throw KeyNotFoundException("The given key was not present in the dictionary.");
        return list[it->second].Value;
    }
    TValue& Get(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).Get(key)); }

    /// Replaces the value in place, or appends a new entry.
    void Set(const TKey& key, TValue value) {
        auto it = keyPositions.find(key);
        if (it != keyPositions.end()) {
            list[it->second].SetValue(std::move(value));
            return;
        }
        Append(key, std::move(value));
    }

    /// `dict[key]` reads like Get (throwing on a missing key); `dict[key] = v` sets.
    class Indexer {
    public:
        Indexer(SerializableDictionary& d, const TKey& k) : d_(d), k_(k) {}
        operator const TValue&() const { return d_.Get(k_); }
        Indexer& operator=(TValue value) {
            d_.Set(k_, std::move(value));
            return *this;
        }
        const TValue& value() const { return d_.Get(k_); }

    private:
        SerializableDictionary& d_;
        TKey k_;
    };
    Indexer operator[](const TKey& key) { return Indexer(*this, key); }
    const TValue& operator[](const TKey& key) const { return Get(key); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        out.reserve(list.size());
        for (const auto& e : list) out.push_back(e.Key);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        out.reserve(list.size());
        for (const auto& e : list) out.push_back(e.Value);
        return out;
    }

    bool ContainsKey(const TKey& key) const { return keyPositions.count(key) != 0; }

    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            engine::Debug::LogError(
                "ArgumentException: An element with the same key already exists in the "
                "dictionary.");
            return;
        }
        Append(key, std::move(value));
    }
    void Add(const std::pair<TKey, TValue>& pair) { Add(pair.first, pair.second); }

    bool Remove(const TKey& key) {
        auto it = keyPositions.find(key);
        if (it == keyPositions.end()) return false;
        list.erase(list.begin() + it->second);
        OnAfterDeserialize();
        return true;
    }
    /// Removes the pair's key; the value is not compared.
    bool Remove(const std::pair<TKey, TValue>& pair) { return Remove(pair.first); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        value = TValue{};
        auto it = keyPositions.find(key);
        if (it == keyPositions.end()) return false;
        value = list[it->second].Value;
        return true;
    }

    /// Entries in the list, duplicates included.
    int Count() const { return static_cast<int>(list.size()); }
    bool IsReadOnly() const { return false; }

    void Clear() {
        list.clear();
        keyPositions.clear();
    }

    /// True when the pair's key is present; the value is not compared.
    bool Contains(const std::pair<TKey, TValue>& pair) const { return ContainsKey(pair.first); }

    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<int>(array.size()) - arrayIndex < Count()) {
            engine::Debug::LogError("ArgumentException: arrayIndex");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i)
            array[static_cast<size_t>(arrayIndex) + i] = {list[i].Key, list[i].Value};
    }

    std::map<int, int> GetKeysFirstIndexes() const override {
        std::map<int, int> out;
        for (size_t i = 0; i < list.size(); ++i) {
            for (size_t j = 0; j <= i; ++j) {
                if (list[j].Key == list[i].Key) {
                    out[static_cast<int>(i)] = static_cast<int>(j);
                    break;
                }
            }
        }
        return out;
    }

    const KeyPositionMap& KeyPositions() const { return keyPositions; }

    KeyPositionMap MakeKeyPositions() const {
        KeyPositionMap map(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            if (detail::IsNullKey(list[i].Key)) continue;
            map[list[i].Key] = static_cast<uint32_t>(i);
        }
        return map;
    }

    /// Enumeration in stored order (a key stored twice is yielded twice).
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    template <class V>
    void Fields(V& v) {
        v("IsSingleLineView", IsSingleLineView);
        v("list", list);
    }

    /// The stored form.
    std::vector<SerializableKeyValuePair> list;

private:
    void Append(const TKey& key, TValue value) {
        if (detail::IsNullKey(key)) {
            engine::Debug::LogError(
                "ArgumentNullException: Value cannot be null. (Parameter 'key')");
            return;
        }
        keyPositions[key] = static_cast<uint32_t>(list.size());
        list.emplace_back(key, std::move(value));
    }

    KeyPositionMap keyPositions;
};

}  // namespace Module::General
