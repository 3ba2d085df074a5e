/*
 * Passes the menu's show and lock events on to the shared controller, doing nothing further while
 * none is injected.
 */
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElement.h"

#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElementController.h"

namespace Brawnex::UI {

void UpgradeButtonCanvasWindowElement::ShowWindowElement() {
    CanvasWindowElement::ShowWindowElement();
    if (!upgradeButtonController) return;
    // Statuses come first, since each button picks its look by its status.
    upgradeButtonController->UpdateButtonsStatus();
    upgradeButtonController->UpdateButtonsVisuals();
    upgradeButtonController->SetButtonsInteractable(true);
}

void UpgradeButtonCanvasWindowElement::SetUpgradeButtonsInteractableStatus(bool value) {
    if (upgradeButtonController) upgradeButtonController->SetButtonsInteractable(value);
}

}  // namespace Brawnex::UI
