#pragma once
// The free roulette's popup: the free spin (while free spins are left) and
// the ad spin, paid with a ticket when the player has one, else by a
// rewarded ad. A spin takes one from its saved count, starts the roulette
// timer when it is not running, hides the store and opens the roulette
// window, which later returns to the store with this popup open. An ad that
// fails grants nothing and leaves the spin used. The counts and the
// countdown are shown as the store's free button shows them.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/screens/store/FreeRoulettePanels.h"
#include "ui/screens/store/StoreRouletteInfoPopupController.h"

namespace Brawnex::Services {
class IPreferenceManager;
class RealtimeTimersControl;
class SerializableRealtimeTimer;
}  // namespace Brawnex::Services
namespace Brawnex::Services::Ads {
class AdsPlacementsSettings;
class IAdsService;
}  // namespace Brawnex::Services::Ads
namespace Brawnex::Services::Analytics {
class StoreAnalyticsController;
}

namespace Brawnex::UI {

class StoreFreeRouletteInfoPopupController final : public StoreRouletteInfoPopupController {
public:
    void Construct(engine::Optional<Services::IPreferenceManager> preferenceManager,
                   engine::Optional<Services::Ads::IAdsService> adsService,
                   engine::Optional<Services::RealtimeTimersControl> realtimeTimersControl,
                   engine::Optional<Services::Analytics::IAnalyticsService> analyticsService,
                   engine::Optional<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings);
    static constexpr auto InjectMethods =
        std::tuple{&PopupWindowController::Construct, &StoreRouletteInfoPopupController::ConstructAdded,
                   &StoreFreeRouletteInfoPopupController::Construct};

    /// The spin buttons, then the base step.
    void Initialize() override;
    /// The base open, then the panels.
    void OpenPopup() override;
    /// The close button and both spin buttons.
    void SetButtonsStatus(bool isInteractable) override;
    void Update() override;

    void OnFreeRouletteButtonClick();
    void OnAdRouletteButtonClick();
    void PlayRoulette() override;
    void UpdatePanelsVisuals();
    bool IsAd() const { return isAd; }

    template <class V>
    void Fields(V& v) {
        StoreRouletteInfoPopupController::Fields(v);
        v("freeRoulettePanel", freeRoulettePanel);
        v("freeRouletteButton", freeRouletteButton);
        v("countFreeRouletteText", countFreeRouletteText);
        v("adRoulettePanel", adRoulettePanel);
        v("adRouletteButton", adRouletteButton);
        v("countAdRouletteText", countAdRouletteText);
        v("endTryPanelMessage", endTryPanelMessage);
        v("realtimeTimerKey", realtimeTimerKey);
        v("timerPanel", timerPanel);
        v("timerText", timerText);
    }

    engine::Ref<engine::GameObject> freeRoulettePanel;
    engine::Ref<engine::Button> freeRouletteButton;
    engine::Ref<engine::Text> countFreeRouletteText;
    engine::Ref<engine::GameObject> adRoulettePanel;
    engine::Ref<engine::Button> adRouletteButton;
    engine::Ref<engine::Text> countAdRouletteText;
    engine::Ref<engine::GameObject> endTryPanelMessage;
    std::string realtimeTimerKey = "roulettes_timer";
    engine::Ref<engine::GameObject> timerPanel;
    engine::Ref<engine::Text> timerText;

private:
    FreeRoulettePanels Panels() const;

    std::shared_ptr<Services::RealtimeTimersControl> realtimeTimersControl;
    Services::SerializableRealtimeTimer* realtimeTimer = nullptr;
    std::shared_ptr<Services::IPreferenceManager> preferenceManager;
    std::shared_ptr<Services::Ads::IAdsService> adsService;
    Services::Analytics::StoreAnalyticsController* storeAnalyticsController = nullptr;
    std::shared_ptr<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings;
    bool isAd = false;
};

}  // namespace Brawnex::UI
