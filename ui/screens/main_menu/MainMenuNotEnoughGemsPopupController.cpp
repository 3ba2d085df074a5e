/*
 * Sends the player from the popup to the store's gems section by swapping the two windows.
 */
#include "ui/screens/main_menu/MainMenuNotEnoughGemsPopupController.h"

#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {

void MainMenuNotEnoughGemsPopupController::OnAcceptButtonClick() {
    ClosePopup();
    if (!canvasService) return;
    canvasService->HideWindow<MainMenuCanvasWindow>(true);
    StoreCanvasWindow* store = storeCanvasWindow();
    if (!store) return;
    store->SetStoreScrollTarget(StoreCanvasWindow::ScrollTarget::Gems);
    // The scroll target is set before showing, and a store that is already active only receives
    // the new target.
    if (!store->gameObject()->activeSelf()) canvasService->ShowWindow<StoreCanvasWindow>(false);
}

}  // namespace Brawnex::UI
