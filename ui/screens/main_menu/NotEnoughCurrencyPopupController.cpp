/*
 * Adds one accept button to the base popup, locks and unlocks it with the others, and looks up the
 * store window for subclasses.
 */
#include "ui/screens/main_menu/NotEnoughCurrencyPopupController.h"

#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {

void NotEnoughCurrencyPopupController::Initialize() {
    PopupWindowController::Initialize();
    // OnAcceptButtonClick is virtual, so the click reaches the subclass's override although the
    // wiring is done here.
    Wire(goToShopButton.get(), [this] { OnAcceptButtonClick(); });
}

void NotEnoughCurrencyPopupController::SetButtonsStatus(bool isInteractable) {
    PopupWindowController::SetButtonsStatus(isInteractable);
    if (engine::Button* button = goToShopButton.get()) button->SetInteractable(isInteractable);
}

StoreCanvasWindow* NotEnoughCurrencyPopupController::storeCanvasWindow() const {
    return canvasService ? canvasService->GetWindow<StoreCanvasWindow>() : nullptr;
}

}  // namespace Brawnex::UI
