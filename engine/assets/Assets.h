#pragma once
// Settings assets by name: loads data/settings/<name>.json into a typed asset,
// caches it per name in the live engine, makes in-memory instances with
// constructor defaults, and copies assets. Called by installers, settings
// singletons and game code that needs editor-made tuning.
//
//   auto arena = Assets::Load<ArenaSettings>();            // settings/ArenaSettings.json
//   auto stage = Assets::Load<TutorialStage>("Tutorial/FightStage1");
//
// The file is a JSON object of the asset's fields (JsonCodec rules, no type
// names). Fields the file leaves out keep the constructor's defaults. A file may
// start with "$type" naming a registered record type derived from the requested
// one; no other type is ever made. Failures log an error and give null.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/json/JsonCodec.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class SettingsAssetCache;

class Assets {
public:
    /// The asset `name` as a T: from the cache, else from its file. Null (and an
    /// error) when the file is missing or unreadable, or holds another type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        static_assert(std::is_base_of_v<SettingsAsset, T>,
                      "settings assets derive from SettingsAsset");
        if (auto cached = FindLoaded(name)) return CachedAs<T>(name, cached);
        Json json;
        std::string source;
        if (!ReadFile(name, json, source)) return nullptr;
        JsonReadContext ctx(source);
        std::shared_ptr<T> asset;
        // The pointer codec honours "$type" only for known record types derived from T.
        if (!JsonCodec<std::shared_ptr<T>>::Read(json, asset, ctx) || ctx.Rejected() || !asset) {
            if (ctx.ErrorCount() == 0) ctx.Error("the file holds no settings asset");
            return nullptr;
        }
        Adopt(std::string(name), asset);
        return asset;
    }

    /// The asset named after T's registered short name ("ArenaSettings").
    template <class T>
    static std::shared_ptr<T> Load() {
        const TypeInfo* info = TypeRegistry::Instance().Find<T>();
        if (!info) {
            Debug::LogError(std::string("Settings asset type ") + typeid(T).name() +
                            " is not registered; load it by its asset name");
            return nullptr;
        }
        return Load<T>(info->name);
    }

    /// A new asset in memory with the constructor's defaults (not cached).
    template <class T>
    static std::shared_ptr<T> CreateInstance() {
        static_assert(std::is_base_of_v<SettingsAsset, T>,
                      "settings assets derive from SettingsAsset");
        auto asset = std::make_shared<T>();
        asset->OnEnable();
        return asset;
    }

    /// A copy of the original's stored fields (other members take constructor
    /// defaults), named "<name>(Clone)", not cached. The copy is made as T; use a
    /// pointer of the asset's own type to copy a derived asset whole.
    template <class T>
    static std::shared_ptr<T> Instantiate(const T& original) {
        static_assert(std::is_base_of_v<SettingsAsset, T>,
                      "settings assets derive from SettingsAsset");
        if (typeid(original) != typeid(T)) {
            // A known record type of its own is copied whole, as that type.
            if (auto whole = std::static_pointer_cast<T>(CopyAsOwnType(
                    dynamic_cast<const void*>(&original), typeid(original), typeid(T)))) {
                whole->SetName(original.Name() + "(Clone)");
                whole->OnAfterDeserialize();
                whole->OnEnable();
                return whole;
            }
            Debug::LogWarning("Instantiate copies settings asset " + original.Name() +
                              " as its declared type; fields of its own type are not copied");
        }
        auto copy = std::make_shared<T>();
        FieldPointers source;
        const_cast<T&>(original).Fields(source);
        FieldAssigner assign{source.pointers};
        copy->Fields(assign);
        copy->SetName(original.Name() + "(Clone)");
        copy->OnAfterDeserialize();
        copy->OnEnable();
        return copy;
    }

    /// Unloads one cached asset (OnDisable); false when it was not loaded.
    static bool Unload(std::string_view name);
    /// Unloads every cached asset, newest first.
    static void UnloadAll();
    /// The cached asset, without loading.
    static std::shared_ptr<SettingsAsset> FindLoaded(std::string_view name);

private:
    // The live engine's cache; a process-wide one when no engine runs (tools).
    static SettingsAssetCache& Cache();
    /// Reads and parses settings/<name>.json; `source` names it for messages.
    static bool ReadFile(std::string_view name, Json& out, std::string& source);
    /// A copy of the object at `original` (its most derived address, of type
    /// `type`) made through its record type's JSON form, as a pointer to its
    /// registered base `to`; null when the type is not a known record type.
    static std::shared_ptr<void> CopyAsOwnType(const void* original, std::type_index type,
                                               std::type_index to);
    static void Adopt(std::string name, const std::shared_ptr<SettingsAsset>& asset);
    static void ReportWrongType(std::string_view name, const SettingsAsset& cached,
                                std::string_view wanted);

    template <class T>
    static std::shared_ptr<T> CachedAs(std::string_view name,
                                       const std::shared_ptr<SettingsAsset>& cached) {
        if (auto typed = std::dynamic_pointer_cast<T>(cached)) return typed;
        ReportWrongType(name, *cached, detail::TypeLabel<T>());
        return nullptr;
    }

    // Instantiate's copy: the same Fields declaration visited on both objects
    // gives the same field types in the same order.
    struct FieldPointers {
        std::vector<const void*> pointers;
        template <class F>
        void operator()(std::string_view, F& field) {
            pointers.push_back(&field);
        }
    };
    struct FieldAssigner {
        const std::vector<const void*>& pointers;
        size_t next = 0;
        template <class F>
        void operator()(std::string_view, F& field) {
            field = *static_cast<const F*>(pointers[next++]);
        }
    };
};

}  // namespace engine
