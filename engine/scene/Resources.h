#pragma once
// Loads assets by name from the data folder and caches them per engine:
//   Resources::Load<GameObject>("Fighter")    the prefab data/prefabs/Fighter.json
//   Resources::Load<TextAsset>("credits")     data/credits, .txt or .json
// Settings assets (types deriving from SettingsAsset) come from
// Assets::Load; other asset kinds register a loader for their C++ type. A missing asset gives null;
// a name reaching outside the data folder is refused with an error. Prefab assets are inactive,
// belong to no scene and cannot be destroyed; Instantiate copies them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/Assets.h"
#include "engine/assets/SettingsAsset.h"

namespace engine {

class GameObject;

class Resources {
public:
    /// Makes the asset of type T from its name, or null when there is none.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view name)>;

    template <class T>
    static T* Load(std::string_view name) {
        return LoadShared<T>(name).get();
    }
    /// The cached asset, shared (it lives at least as long as the engine).
    template <class T>
    static std::shared_ptr<T> LoadShared(std::string_view name) {
        if constexpr (std::is_base_of_v<SettingsAsset, T>)
            return Assets::Load<T>(name);
        else
            return std::static_pointer_cast<T>(LoadErased(typeid(T), name));
    }

    /// Registers (or replaces) the loader for T. Process-wide; call from the
    /// start-up registration functions.
    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        RegisterErased(typeid(T), [loader = std::move(loader)](std::string_view name) {
            return std::static_pointer_cast<void>(loader(name));
        });
    }

    /// The name a prefab asset's root was loaded under; empty for anything else.
    static std::string PrefabName(const GameObject* root);

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view name)>;
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view name);
    static void RegisterErased(std::type_index type, ErasedLoader loader);
};

}  // namespace engine
