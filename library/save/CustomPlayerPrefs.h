#pragma once
// Typed access to JSON values in the preference store, in type-name mode: every
// JSON object carries "$type" as its first member. Setting does not flush; the
// value reaches storage at the store's next Save.

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/TypeNamesAllAdapter.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Module::General {

class CustomPlayerPrefs {
public:
    /// None when the store has no entry for `key`, or when the stored text is
    /// not a readable T (the adapter logs why).
    template <class T>
    static std::optional<T> GetObjectValue(std::string_view key) {
        if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
        engine::TypeNamesAllAdapter adapter;
        adapter.SetSource(std::string("preference \"") + std::string(key) + "\"");
        return adapter.TryDeserialize<T>(engine::PlayerPrefs::GetString(key));
    }

    template <class T>
    static void SetObjectValue(const T& obj, std::string_view key) {
        engine::TypeNamesAllAdapter adapter;
        engine::PlayerPrefs::SetString(key, adapter.Serialize(obj));
    }
};

}  // namespace Module::General
