/*
 * Keeps one injector per asset class in a table shared by the whole process, and runs the one
 * registered nearest to an asset's dynamic type.
 */
#include "engine/di/AssetInjectors.h"

#include "engine/di/detail/NearestRegistered.h"

namespace engine {

AssetInjectors& AssetInjectors::Instance() {
    static AssetInjectors instance;
    return instance;
}

void AssetInjectors::Add(std::type_index type, Injector injector) {
    // Adding a class again replaces its injector.
    injectors_[type] = injector;
}

bool AssetInjectors::Inject(DiContainer& container, SettingsAsset& asset) const {
    const auto type = detail::NearestRegistered(
        typeid(asset), [this](std::type_index t) { return injectors_.count(t) != 0; });
    if (!type) return false;
    injectors_.at(*type)(container, asset);
    return true;
}

}  // namespace engine
