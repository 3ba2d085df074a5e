/*
 * Registers the league classes with the engine under fixed text names, choosing the call by what a
 * class is: record, injectable asset, component or injectable component. Where a second template
 * argument is given, it names the base class. The last step adds the reward reset to the version
 * handler's list.
 */
#include "services/league/LeagueTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/di/AssetInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "library/version/AddVersionChangeHandler.h"
#include "services/league/ActiveLocationsSaveData.h"
#include "services/league/BattlePassSeasonsManager.h"
#include "services/league/BattlePassSettings.h"
#include "services/league/LeagueMenuPodiumLoader.h"
#include "services/league/LeaguePodiumControl.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueProgressSaveData.h"
#include "services/league/LeagueReward.h"
#include "services/league/LeagueRewardRestorationVersionHandler.h"
#include "services/save/SaveKeys.h"

namespace Brawnex::Services {

void RegisterLeagueTypes() {
    using engine::SettingsAsset;
    // The name comes from the shared save-key constant instead of a literal, so code using that
    // constant stays in step with the registration.
    engine::RegisterRecord<League::LeagueProgressSaveData>(SaveKeys::LeagueProgressSaveData);
    // The plus sign marks a class nested in another, as .NET type names do.
    engine::RegisterRecord<League::LeagueProgressSaveData::RewardData>(
        "Brawnex.League.LeagueProgressSaveData+RewardData");
    engine::RegisterRecord<League::ActiveLocationsSaveData>(
        "Brawnex.League.ActiveLocationsSaveData");

    // The injectable form is used because the handler's Construct needs the preference manager.
    engine::RegisterInjectableAsset<League::LeagueRewardRestorationVersionHandler, SettingsAsset>(
        "Brawnex.League.LeagueRewardRestorationVersionHandler");
    engine::RegisterRecord<League::LeagueProgressInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.League.LeagueProgressInstaller");
    // LeagueReward names Stage as its base, matching the C++ inheritance; its Fields visits
    // Stage's fields first.
    engine::RegisterRecord<League::Stage, SettingsAsset>("Brawnex.League.Stage");
    engine::RegisterRecord<League::LeagueReward, League::Stage>("Brawnex.League.LeagueReward");
    engine::RegisterRecord<League::BattlePassSettings, engine::ScriptableObjectInstaller>(
        "Brawnex.League.BattlePassSettings");
    engine::RegisterRecord<League::BattlePassSeasonsManager, engine::ScriptableObjectInstaller>(
        "Brawnex.League.BattlePassSeasonsManager");

    engine::RegisterComponent<League::LeaguePodiumControl, engine::MonoBehaviour>(
        "Brawnex.League.LeaguePodiumControl");
    engine::RegisterInjectableComponent<League::LeagueMenuPodiumLoader, engine::MonoBehaviour>(
        "Brawnex.League.LeagueMenuPodiumLoader");

    // The list takes the short class name, not the full name registered above.
    Module::General::AddVersionChangeHandler<League::LeagueRewardRestorationVersionHandler>(
        "LeagueRewardRestorationVersionHandler");
}

}  // namespace Brawnex::Services
