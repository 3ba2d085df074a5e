#pragma once
// The logic shared by the main menu's upgrade buttons: which button shows
// what (a paid upgrade, or the single free one for a ticket or an ad on the
// cheaper button), their interactable flags, and the saved record of how the
// last upgrade was paid. Made by the canvas service; the buttons and the
// not-enough-coins popup call it. The buttons are fetched from the main menu
// window on every use.

#include <memory>
#include <vector>

#include "engine/di/Optional.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/screens/upgrades/UpgradeButtonParameterType.h"

namespace Brawnex::Currency {
class ICurrencyService;
}
namespace Brawnex::Services {
class IPreferenceManager;
}

namespace Brawnex::UI {

class ICanvasService;
class ChangeMenuButtonsWindowElement;
class GemsCounterVisual;
class UpgradeButtonController;

class UpgradeButtonCanvasWindowElementController : public CanvasWindowElementController {
public:
    /// Saved under "Brawnex.UI.UpgradeButtonCanvasWindowElementController+UpgradeButtonsData".
    struct UpgradeButtonsData {
        /// The parameter of the last successful upgrade (kept, never read).
        UpgradeButtonParameterType lastAdButton = UpgradeButtonParameterType::None;
        /// The last successful upgrade was free (ticket or ad); true for a
        /// new player, so the first upgrade must be paid.
        bool isLastUpgradeAd = true;

        template <class V>
        void Fields(V& v) {
            v("lastAdButton", lastAdButton);
            v("isLastUpgradeAd", isLastUpgradeAd);
        }
    };

    /// Loads the record (a new one, with a random lastAdButton, when none is stored).
    void Construct(engine::Optional<Services::IPreferenceManager> preferenceManager,
                   engine::Optional<Currency::ICurrencyService> currencyService,
                   ICanvasService& canvasService);

    /// Every button's status (the free offer only after a paid upgrade, on
    /// the cheaper button, the first of equal costs), then the menu's badges.
    void UpdateButtonsStatus();
    void UpdateButtonsVisuals();
    /// The buttons' own flag; their button components stay enabled.
    void SetButtonsInteractable(bool value);
    /// The gems counter refreshed from the balance, then every button blocked.
    void BlockButtonsInteractable();
    /// Records how the upgrade of `type` was paid and saves.
    void SetLastSuccessUpgradeStatus(UpgradeButtonParameterType type, bool withAd);
    bool IsCanUpgradeOneOfSkillsByCurrency();

    const UpgradeButtonsData& Data() const { return *upgradeButtonsData; }

private:
    /// The main menu's buttons in their dictionary order (none without the menu).
    std::vector<UpgradeButtonController*> Buttons() const;

    Services::IPreferenceManager* preferenceManager = nullptr;
    ICanvasService* canvasService = nullptr;
    std::shared_ptr<UpgradeButtonsData> upgradeButtonsData = std::make_shared<UpgradeButtonsData>();
    ChangeMenuButtonsWindowElement* changeMenuButtonsWindowElement = nullptr;
    GemsCounterVisual* mainMenuGemsCounterVisual = nullptr;
};

}  // namespace Brawnex::UI
