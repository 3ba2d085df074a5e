#pragma once
// A settings-asset singleton: found by its type's short name in the data
// folder (settings/<FileName>.json), or made in memory with the constructor's
// defaults when there is none. Loaded once per T and shared by all callers for
// the life of the engine.

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "library/log/CustomDebug.h"

namespace Module::General {

/// Untyped base of the settings singletons.
class ScriptableSingletonBase : public engine::SettingsAsset {
public:
    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
    }
};

/// The per-engine cache of settings singletons.
class ScriptableSingletonCache {
public:
    explicit ScriptableSingletonCache(engine::Engine&) {}
    std::unordered_map<std::type_index, std::shared_ptr<engine::SettingsAsset>> instances;
};

template <class T>
class ScriptableSingleton : public ScriptableSingletonBase {
public:
    /// T's short type name, without namespace.
    static std::string FileName() {
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find<T>();
        return info ? info->name : std::string();
    }
    /// Where editor tooling would create the asset; nothing at run time reads it.
    static std::string DefaultAssetPath() { return "Assets/Resources/" + FileName() + ".asset"; }

    static T* Instance() {
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return nullptr;
        auto& cache = engine->Service<ScriptableSingletonCache>().instances;
        auto& slot = cache[typeid(T)];
        if (!slot) {
            const std::string name = FileName();
            std::filesystem::path file;
            std::error_code ec;
            if (!name.empty() && engine::DataPath::Resolve("settings/" + name + ".json", file) &&
                std::filesystem::exists(file, ec))
                slot = engine::Assets::Load<T>(name);
            if (!slot) {
                CustomDebug::LogWarning("No instance of " + name + " found, using default values");
                slot = engine::Assets::CreateInstance<T>();
            }
        }
        return static_cast<T*>(slot.get());
    }

    template <class V>
    void Fields(V& v) {
        ScriptableSingletonBase::Fields(v);
    }
};

}  // namespace Module::General
