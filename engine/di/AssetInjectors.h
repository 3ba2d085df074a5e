#pragma once
// How the container injects a settings asset it only knows as a SettingsAsset
// (the assets a scene lists for injection): by the inject methods of the
// asset's class, registered once per class from the start-up registration
// functions,
//
//     RegisterInjectableAsset<CurrencyConversionVersionHandler, SettingsAsset>(
//         "Brawnex.Currency.CurrencyConversionVersionHandler");
//
// which also registers the class as a record type (RegisterRecord). A class
// that is not registered here is injected by its nearest registered base
// class; with none it is left alone.

#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/SettingsAsset.h"
#include "engine/di/DiContainer.h"
#include "engine/json/RegisterRecord.h"

namespace engine {

class AssetInjectors {
public:
    using Injector = void (*)(DiContainer& container, SettingsAsset& asset);

    /// The process-wide table.
    static AssetInjectors& Instance();

    /// Registers T's inject methods; a class without any needs no entry.
    template <class T>
    void Register() {
        static_assert(std::is_base_of_v<SettingsAsset, T>, "AssetInjectors holds settings assets");
        if constexpr (HasInjectMethods<T>)
            Add(typeid(T), [](DiContainer& container, SettingsAsset& asset) {
                if (auto* object = dynamic_cast<T*>(&asset)) container.Inject(*object);
            });
    }

    /// Injects `asset`; false when neither its class nor a base is registered.
    bool Inject(DiContainer& container, SettingsAsset& asset) const;

private:
    void Add(std::type_index type, Injector injector);

    std::unordered_map<std::type_index, Injector> injectors_;
};

/// Registers the settings asset T (with its direct Bases) as a record type and
/// its inject methods for the container.
template <class T, class... Bases>
const TypeInfo& RegisterInjectableAsset(std::string_view fullName) {
    const TypeInfo& info = RegisterRecord<T, Bases...>(fullName);
    AssetInjectors::Instance().Register<T>();
    return info;
}

}  // namespace engine
