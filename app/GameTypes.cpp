#include "app/GameTypes.h"

#include "ads/AdsTypes.h"
#include "ai/AiTypes.h"
#include "analytics/AnalyticsTypes.h"
#include "engine/EngineTypes.h"
#include "fighters/FighterTypes.h"
#include "library/LibraryTypes.h"
#include "services/audio/SoundLibrariesTypes.h"
#include "services/battle/BattleTypes.h"
#include "services/economy/EconomyTypes.h"
#include "services/entry/EntryTypes.h"
#include "services/installers/InstallersTypes.h"
#include "services/items/ItemsTypes.h"
#include "services/league/LeagueTypes.h"
#include "services/notifications/NotificationsTypes.h"
#include "services/options/OptionsTypes.h"
#include "services/roulette/RouletteTypes.h"
#include "services/save/SaveTypes.h"
#include "services/scene/SceneUtilityTypes.h"
#include "services/time/TimeTypes.h"
#include "services/tutorial/TutorialSceneTypes.h"
#include "services/version/VersionTypes.h"
#include "services/wardrobe/WardrobeTypes.h"
#include "ui/UiTypes.h"
#include "world/audio/AudioTypes.h"
#include "world/camera/CameraTypes.h"
#include "world/effects/EffectsTypes.h"
#include "world/items/WorldItemsTypes.h"
#include "world/locations/LocationsTypes.h"
#include "world/mechanisms/MechanismsTypes.h"
#include "world/props/PropsTypes.h"
#include "world/traps/TrapsTypes.h"
#ifdef BRAWLER_DEVTOOLS
#include "devtools/DevToolsTypes.h"
#endif

namespace Brawnex {

void RegisterGameTypes() {
    // 1. The engine's components and assets, which scene and prefab files name.
    engine::RegisterEngineTypes();
    // 2. The general library's records, settings and components (its
    //    self-instancing services come in step 4).
    Module::General::RegisterLibraryTypes();

    // 3. The services' records, settings assets and components. The economy
    //    and the league each add their save migration to the version handler:
    //    gems to coins runs before the league reward reset.
    RegisterBattleTypes();
    Services::RegisterSaveTypes();
    Services::RegisterEconomyTypes();
    Services::RegisterLeagueTypes();
    RegisterSceneUtilityTypes();
    RegisterTutorialSceneTypes();
    Services::RegisterVersionTypes();
    Services::RegisterEntryTypes();

    // 4. The self-instancing services, in the order the bootstrap makes them:
    //    the game's own module (the scheduler), the developer panel (only in
    //    builds with the developer tools), the general library, the A/B test.
    Services::RegisterTimeTypes();
#ifdef BRAWLER_DEVTOOLS
    DevMenu::RegisterDevToolsTypes();
#endif
    Module::General::RegisterLibrarySelfInstancing();
    Module::General::RegisterABTestSelfInstancing();

    // 5. The player's progress: options (found through IOption in this
    //    order), wardrobe, roulette rewards, weapon stock, sound libraries,
    //    notifications.
    Options::RegisterOptionsTypes();
    Services::Wardrobe::RegisterWardrobeTypes();
    Roulette::RegisterRouletteTypes();
    Items::RegisterItemsTypes();
    Audio::RegisterSoundLibrariesTypes();
    MobileNotifications::RegisterNotificationsTypes();
    Services::RegisterInstallersTypes();

    // 6. The layers above the services.
    Characters::RegisterFighterTypes();
    Audio::RegisterAudioTypes();
    RegisterCameraTypes();
    RegisterEffectsTypes();
    Items::RegisterWorldItemsTypes();
    Locations::RegisterLocationsTypes();
    Traps::RegisterTrapsTypes();
    World::RegisterMechanismsTypes();
    World::RegisterPropsTypes();
    Characters::RegisterAiTypes();
    UI::RegisterUiTypes();
    Services::Analytics::RegisterAnalyticsTypes();
    Services::Ads::RegisterAdsTypes();
}

}  // namespace Brawnex
