#pragma once
// The static preference facade game code calls (`PlayerPrefs::SetString(...)`).
// Every call forwards to the current PreferenceStore: an in-memory one until
// the app calls Open with the default path or the `--save` path. Like the
// store, nothing is written until Save(); Close and replacing the store do not
// save. Thread-safe.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
public:
    /// Makes a store on `path` current. Returns whether its file is open
    /// (on false the reason is logged and values live in memory only).
    static bool Open(const std::filesystem::path& path);
    /// Back to a fresh in-memory store, dropping unsaved changes. Tests call
    /// it to reset the facade.
    static void Close();
    /// Makes `store` current; null means a fresh in-memory store.
    static void UseStore(std::shared_ptr<PreferenceStore> store);
    static std::shared_ptr<PreferenceStore> Store();

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// See PreferenceStore::KeepUnreadableCopy.
    static std::string KeepUnreadableCopy(std::string_view key, std::string_view bytes);
    /// See PreferenceStore::Save.
    static bool Save();
};

}  // namespace engine
