#pragma once
// Calls the player back with local notifications: owns the authored messages
// and their triggers, decides when the game goes to the background (pause,
// quit) which to schedule and when, hands them to the providers and cancels
// them all when the game gets the focus back. It finds the message that
// opened the game (its deep link is offered to the main menu) and reports
// sent, opened and refused notifications to analytics. A scene component,
// bound as the single IMobileNotificationService; main thread only.
//
// Local wall-clock times decide "today at 13:30"; the sent record keeps UTC
// moments.

#include <memory>
#include <optional>
#include <string>

#include "analytics/contracts/IAnalyticsService.h"
#include "engine/calendar/DateTime.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/di/Optional.h"
#include "services/economy/ICurrencyService.h"
#include "services/economy/StoreButtonsDataInstaller.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/notifications/IMobileNotificationService.h"
#include "services/notifications/MobileNotificationMessageData.h"
#include "services/notifications/MobileNotificationOptions.h"
#include "services/notifications/MobileNotificationProvider.h"
#include "services/notifications/MobileNotificationSaveData.h"
#include "services/notifications/SentNotificationsSaveData.h"
#include "services/save/IPreferenceManager.h"
#include "services/time/RealtimeTimersControl.h"
#include "ui/screens/contracts/ILeagueAvailableRewards.h"

namespace Brawnex::Services::Analytics {
class MobileNotificationAnalyticsController;
}

namespace Brawnex::MobileNotifications {

class MobileNotificationService : public engine::MonoBehaviour, public IMobileNotificationService {
public:
    /// How long after the start a revoked permission counts as a refusal.
    static constexpr double REFUSAL_CHECK_MINUTES = 10.0;

    /// Stores everything, takes the rare roulette's gem price from the store
    /// settings, fetches the notification analytics and initialises. The
    /// league rewards come from the league window; without it no
    /// league-rewards notification is scheduled.
    void Construct(Currency::ICurrencyService& currencyService,
                   Services::IPreferenceManager& preferenceManager,
                   Services::Analytics::IAnalyticsService& analyticsService,
                   const MobileNotificationProviders& providers,
                   const MobileNotificationOptions& options,
                   const MobileNotificationMessages& messages,
                   const StoreButtonsDataInstaller::RouletteTable& storeRouletteSettings,
                   const League::LeagueProgressInstaller::LeagueProgress& leagueProgress,
                   const Services::RealtimeTimersControl& realtimeTimers,
                   engine::Optional<UI::ILeagueAvailableRewards> leagueAvailableRewards);

    engine::Event<>& OnSetNotificationState() override { return onSetNotificationState; }
    const std::optional<std::string>& LastClickedNotificationReturnedResult() const override {
        return lastClickedNotificationReturnedResult;
    }
    bool IsInitialized() const override { return isInitialized; }
    bool IsActive() const override;
    bool IsDebug() const override;
    /// Saves the switch, cancels everything, schedules again, then raises
    /// OnSetNotificationState.
    void SetIsActive(bool value);
    void SetIsDebug(bool value);

    void Initialize() override;
    void DeInitializeNotifications() override;
    /// Does nothing while IsActive is off. Replaces whatever this service
    /// scheduled before, so a pause followed by a quit schedules once.
    void SetupNotifications() override;

    /// The opening report of the notifications scheduled before this start.
    void Start() override;
    /// Pausing schedules.
    void OnApplicationPause(bool paused) override;
    /// Gaining the focus cancels; either change checks for a refusal.
    void OnApplicationFocus(bool hasFocus) override;
    /// Checks for a refusal and schedules.
    void OnApplicationQuit() override;

private:
    void SendNotification(const MobileNotificationMessageData& message);
    void ScheduleNotification(const MobileNotificationMessageData& message, engine::DateTime time,
                              int32_t repeatHours);
    void CheckNotificationRefusal();
    SentNotificationsSaveData& SentSaveData();

    Currency::ICurrencyService* currencyService = nullptr;
    Services::IPreferenceManager* preferenceManager = nullptr;
    Services::Analytics::MobileNotificationAnalyticsController* analyticsController = nullptr;
    const MobileNotificationProviders* providers = nullptr;
    const MobileNotificationOptions* options = nullptr;
    const MobileNotificationMessages* messages = nullptr;
    const League::LeagueProgressInstaller::LeagueProgress* leagueProgress = nullptr;
    const Services::RealtimeTimersControl* realtimeTimers = nullptr;
    std::shared_ptr<UI::ILeagueAvailableRewards> leagueAvailableRewards;
    /// None when the store settings have no price for it.
    std::optional<int32_t> rareRouletteGemsCost;

    std::shared_ptr<MobileNotificationSaveData> saveData;
    std::shared_ptr<SentNotificationsSaveData> sentSaveData;
    const MobileNotificationMessageData* clickedMessageData = nullptr;
    /// UTC.
    engine::DateTime startGameTime;
    bool started = false;
    bool wasGetPermissionEarly = false;
    std::optional<std::string> lastClickedNotificationReturnedResult;
    bool isInitialized = false;
    engine::Event<> onSetNotificationState;
};

}  // namespace Brawnex::MobileNotifications
