/*
 * Ties the economy types to string names in the engine's registries. The strings are separate from
 * the C++ identifiers, so renaming a class here leaves its registered name as it was.
 */
#include "services/economy/EconomyTypes.h"

#include "engine/di/AssetInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "library/version/AddVersionChangeHandler.h"
#include "services/economy/CurrencyConversionVersionHandler.h"
#include "services/economy/SecureCurrency.h"
#include "services/economy/StoreButtonsDataInstaller.h"
#include "services/economy/StoreData.h"
#include "services/economy/StoreScrollController.h"
#include "services/save/SaveKeys.h"

namespace Brawnex::Services {

void RegisterEconomyTypes() {
    using engine::SettingsAsset;
    // Uses the shared save-key constant instead of a literal, so this registration follows the key
    // if it changes.
    engine::RegisterRecord<StoreData>(SaveKeys::StoreData);
    engine::RegisterRecord<Currency::SecureCurrency>("Brawnex.Currency.SecureCurrency");
    engine::RegisterInjectableAsset<Currency::CurrencyConversionVersionHandler, SettingsAsset>(
        "Brawnex.Currency.CurrencyConversionVersionHandler");
    engine::RegisterRecord<StoreButtonsDataInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.StoreButtonsDataInstaller");
    engine::RegisterComponent<StoreScrollController, engine::MonoBehaviour>(
        "Brawnex.StoreScrollController");

    // The list takes the bare class name, while the registration above uses the
    // namespace-qualified one; the two strings are independent.
    Module::General::AddVersionChangeHandler<Currency::CurrencyConversionVersionHandler>(
        "CurrencyConversionVersionHandler");
}

}  // namespace Brawnex::Services
