#pragma once
// The store button of the free roulette: its counts, next-spin panel and
// countdown. Built once with the store at start-up, it refills the spins
// then when the roulette timer is over (or not running). Both its buttons
// open the free roulette's popup.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/screens/store/FreeRoulettePanels.h"
#include "ui/screens/store/StoreRouletteButtonControl.h"

namespace Brawnex::Services {
class IPreferenceManager;
class RealtimeTimersControl;
class SerializableRealtimeTimer;
}  // namespace Brawnex::Services

namespace Brawnex::UI {

class StoreFreeRouletteButtonControl final : public StoreRouletteButtonControl {
public:
    /// Takes the timer; when it is over, refills the spins and saves them;
    /// then the panels.
    void ConstructTimer(engine::Optional<Services::IPreferenceManager> preferenceManager,
                        engine::Optional<Services::RealtimeTimersControl> realtimeTimersControl);
    static constexpr auto InjectMethods =
        std::tuple{&StoreRouletteButtonControl::Construct,
                   &StoreFreeRouletteButtonControl::ConstructTimer};

    /// The base wiring and the second open button.
    void Initialize() override;
    void OnEnable() override { UpdatePanelsVisuals(); }
    void Update() override;
    void OnOpenRoulettePopupButtonClick() override;
    void OnOpenInfoPopupButtonClick() override;
    void UpdatePanelsVisuals();

    template <class V>
    void Fields(V& v) {
        StoreRouletteButtonControl::Fields(v);
        v("secondOpenPopupButton", secondOpenPopupButton);
        v("realtimeTimerKey", realtimeTimerKey);
        v("timerPanel", timerPanel);
        v("timerText", timerText);
        v("freeRoulettePanel", freeRoulettePanel);
        v("countFreeRouletteText", countFreeRouletteText);
        v("adRoulettePanel", adRoulettePanel);
        v("countAdRouletteText", countAdRouletteText);
        v("endTryPanelMessage", endTryPanelMessage);
    }

    engine::Ref<engine::Button> secondOpenPopupButton;
    std::string realtimeTimerKey = "roulettes_timer";
    engine::Ref<engine::GameObject> timerPanel;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> freeRoulettePanel;
    engine::Ref<engine::Text> countFreeRouletteText;
    engine::Ref<engine::GameObject> adRoulettePanel;
    engine::Ref<engine::Text> countAdRouletteText;
    engine::Ref<engine::GameObject> endTryPanelMessage;

private:
    FreeRoulettePanels Panels() const;
    void OpenFreePopup();

    std::shared_ptr<Services::IPreferenceManager> preferenceManager;
    Services::SerializableRealtimeTimer* realtimeTimer = nullptr;
};

}  // namespace Brawnex::UI
