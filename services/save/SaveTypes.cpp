#include "services/save/SaveTypes.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/ComponentRegistry.h"
#include "library/version/VersionHandlerSettings.h"
#include "services/economy/CurrencyConversionVersionHandler.h"
#include "services/economy/SecureCurrency.h"
#include "services/economy/StoreButtonsDataInstaller.h"
#include "services/economy/StoreData.h"
#include "services/economy/StoreScrollController.h"
#include "services/league/ActiveLocationsSaveData.h"
#include "services/league/BattlePassSeasonsManager.h"
#include "services/league/BattlePassSettings.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueProgressSaveData.h"
#include "services/league/LeagueReward.h"
#include "services/league/LeagueRewardRestorationVersionHandler.h"
#include "services/save/ObjectTypesJSONSerializer.h"
#include "services/save/PolymorphicJSONSerializer.h"
#include "services/save/PreferenceManager.h"
#include "services/save/SaveKeys.h"

namespace Brawnex::Services {

namespace {

/// Adds the migration asset `name` (settings/<name>.json) once per engine. The
/// asset is the cached one, so the game scene's settings-asset context later
/// injects the very object whose Execute marked the migration as due.
template <class T>
void AddVersionChangeHandler(Module::General::VersionHandlerSettings& settings,
                             std::string_view name) {
    for (const auto& handler : settings.extraHandlers)
        if (dynamic_cast<T*>(handler.get())) return;
    if (std::shared_ptr<T> asset = engine::Assets::Load<T>(name))
        settings.extraHandlers.push_back(std::move(asset));
}

void RegisterRecords() {
    // Plain texts ("PlayerNickname") and the key list are stored values too.
    engine::RegisterRecord<std::string>("System.String", "mscorlib");
    engine::RegisterRecordCollection<std::vector<std::string>>();

    engine::RegisterRecord<StoreData>(SaveKeys::StoreData);
    engine::RegisterRecord<Currency::SecureCurrency>("Brawnex.Currency.SecureCurrency");
    engine::RegisterRecord<League::LeagueProgressSaveData>(SaveKeys::LeagueProgressSaveData);
    engine::RegisterRecord<League::LeagueProgressSaveData::RewardData>(
        "Brawnex.League.LeagueProgressSaveData+RewardData");
    engine::RegisterRecord<League::ActiveLocationsSaveData>(
        "Brawnex.League.ActiveLocationsSaveData");
}

void RegisterSettingsAssets() {
    using engine::SettingsAsset;
    engine::RegisterRecord<Currency::CurrencyConversionVersionHandler, SettingsAsset>(
        "Brawnex.Currency.CurrencyConversionVersionHandler");
    engine::RegisterRecord<StoreButtonsDataInstaller, SettingsAsset>(
        "Brawnex.StoreButtonsDataInstaller");
    engine::RegisterRecord<League::LeagueRewardRestorationVersionHandler, SettingsAsset>(
        "Brawnex.League.LeagueRewardRestorationVersionHandler");
    engine::RegisterRecord<League::LeagueProgressInstaller, SettingsAsset>(
        "Brawnex.League.LeagueProgressInstaller");
    engine::RegisterRecord<League::Stage, SettingsAsset>("Brawnex.League.Stage");
    engine::RegisterRecord<League::LeagueReward, League::Stage>("Brawnex.League.LeagueReward");
    engine::RegisterRecord<League::BattlePassSettings, SettingsAsset>(
        "Brawnex.League.BattlePassSettings");
    engine::RegisterRecord<League::BattlePassSeasonsManager, SettingsAsset>(
        "Brawnex.League.BattlePassSeasonsManager");
}

void RegisterComponents() {
    engine::TypeRegistry::Instance().Register<JSONSerializer, engine::MonoBehaviour>(
        "Brawnex.Services.JSONSerializer");
    engine::RegisterComponent<ObjectTypesJSONSerializer, JSONSerializer>(
        "Brawnex.Services.ObjectTypesJSONSerializer");
    engine::RegisterComponent<PolymorphicJSONSerializer, JSONSerializer>(
        "Brawnex.Services.PolymorphicJSONSerializer");
    engine::RegisterComponent<PreferenceManager, engine::MonoBehaviour>(
        "Brawnex.Services.PreferenceManager");
    engine::RegisterComponent<StoreScrollController, engine::MonoBehaviour>(
        "Brawnex.StoreScrollController");
}

}  // namespace

void RegisterSaveTypes() {
    RegisterRecords();
    RegisterSettingsAssets();
    RegisterComponents();

    if (!engine::Engine::Current()) return;
    if (auto* settings = Module::General::VersionHandlerSettings::Instance()) {
        AddVersionChangeHandler<Currency::CurrencyConversionVersionHandler>(
            *settings, "CurrencyConversionVersionHandler");
        AddVersionChangeHandler<League::LeagueRewardRestorationVersionHandler>(
            *settings, "LeagueRewardRestorationVersionHandler");
    }
}

}  // namespace Brawnex::Services
