/*
 * Fills the engine's type registry with the notification types, pairing a C++ class with the full
 * name that stands for it in data and, where one is given, with its base class. The saved records
 * come first, then the triggers from base to derived, the message and installer assets, and last
 * the scene components. The names are plain strings that nothing here checks against the classes,
 * so moving or renaming a class leaves its name as it was.
 */
#include "services/notifications/NotificationsTypes.h"

#include "engine/di/SceneInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "services/notifications/ActiveLeagueRewardsNotificationTrigger.h"
#include "services/notifications/AndroidMobileNotificationProvider.h"
#include "services/notifications/FreeRouletteAccessNotificationTrigger.h"
#include "services/notifications/GameUpdateNotificationTrigger.h"
#include "services/notifications/HoursAfterGameNotificationTrigger.h"
#include "services/notifications/IosMobileNotificationProvider.h"
#include "services/notifications/MobileNotificationDataInstaller.h"
#include "services/notifications/MobileNotificationService.h"
#include "services/notifications/NeedCupsNotificationTrigger.h"
#include "services/notifications/RareRouletteAccessNotificationTrigger.h"
#include "services/notifications/SpecialTimeNotificationTrigger.h"
#include "services/save/SaveKeys.h"

namespace Brawnex::MobileNotifications {

void RegisterNotificationsTypes() {
    using engine::RegisterRecord;
    using engine::SettingsAsset;
    namespace Keys = Services::SaveKeys;
    // The two saved records take their names from SaveKeys, not from literals, so the registered
    // name and the save key cannot drift apart. They name no base, unlike the assets below.
    RegisterRecord<MobileNotificationSaveData>(Keys::MobileNotificationSaveData);
    RegisterRecord<SentNotificationsSaveData>(Keys::SentNotificationsSaveData);

    // Has no fields of its own, but is registered so that the concrete triggers can name it as
    // their base.
    RegisterRecord<MobileNotificationTrigger, SettingsAsset>(
        "Brawnex.MobileNotifications.MobileNotificationTrigger");
    RegisterRecord<ActiveLeagueRewardsNotificationTrigger, MobileNotificationTrigger>(
        "Brawnex.MobileNotifications.ActiveLeagueRewardsNotificationTrigger");
    RegisterRecord<FreeRouletteAccessNotificationTrigger, MobileNotificationTrigger>(
        "Brawnex.MobileNotifications.FreeRouletteAccessNotificationTrigger");
    // Second level of the trigger tree: the triggers that fire at a drawn local time name this
    // class as their base, while the league rewards, free roulette and hours-after-game triggers
    // hang directly under MobileNotificationTrigger. The base given here has to follow the C++
    // inheritance.
    RegisterRecord<DrawnTimeNotificationTrigger, MobileNotificationTrigger>(
        "Brawnex.MobileNotifications.DrawnTimeNotificationTrigger");
    RegisterRecord<GameUpdateNotificationTrigger, DrawnTimeNotificationTrigger>(
        "Brawnex.MobileNotifications.GameUpdateNotificationTrigger");
    RegisterRecord<HoursAfterGameNotificationTrigger, MobileNotificationTrigger>(
        "Brawnex.MobileNotifications.HoursAfterGameNotificationTrigger");
    RegisterRecord<NeedCupsNotificationTrigger, DrawnTimeNotificationTrigger>(
        "Brawnex.MobileNotifications.NeedCupsNotificationTrigger");
    RegisterRecord<RareRouletteAccessNotificationTrigger, DrawnTimeNotificationTrigger>(
        "Brawnex.MobileNotifications.RareRouletteAccessNotificationTrigger");
    RegisterRecord<SpecialTimeNotificationTrigger, DrawnTimeNotificationTrigger>(
        "Brawnex.MobileNotifications.SpecialTimeNotificationTrigger");
    // A message is a settings asset beside the triggers, not one of them, so its base is
    // SettingsAsset.
    RegisterRecord<MobileNotificationMessageData, SettingsAsset>(
        "Brawnex.MobileNotifications.MobileNotificationMessageData");
    RegisterRecord<MobileNotificationDataInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.MobileNotifications.MobileNotificationDataInstaller");

    // The common provider comes before the two platform ones that name it as base. Both platforms
    // are registered in every build, with no conditional compilation here.
    engine::RegisterComponent<MobileNotificationProvider, engine::MonoBehaviour>(
        "Brawnex.MobileNotifications.MobileNotificationProvider");
    engine::RegisterComponent<AndroidMobileNotificationProvider, MobileNotificationProvider>(
        "Brawnex.MobileNotifications.AndroidMobileNotificationProvider");
    engine::RegisterComponent<IosMobileNotificationProvider, MobileNotificationProvider>(
        "Brawnex.MobileNotifications.IosMobileNotificationProvider");
    // The service receives its collaborators through Construct, hence the injectable form of
    // registration; the providers use the plain one.
    engine::RegisterInjectableComponent<MobileNotificationService, engine::MonoBehaviour>(
        "Brawnex.MobileNotifications.MobileNotificationService");
}

}  // namespace Brawnex::MobileNotifications
