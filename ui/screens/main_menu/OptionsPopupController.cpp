/*
 * Extends the base interactability switch to the settings buttons, so they lock and unlock with
 * the rest of the popup.
 */
#include "ui/screens/main_menu/OptionsPopupController.h"

namespace Brawnex::UI {

void OptionsPopupController::SetButtonsStatus(bool isInteractable) {
    PopupWindowController::SetButtonsStatus(isInteractable);
    // Any of these may be unset; the loop skips null entries.
    SettingsButton* buttons[] = {soundButton.get(), musicButton.get(), vibrationButton.get(),
                                 urlButton.get(), languageButton.get()};
    for (SettingsButton* b : buttons)
        if (b) b->Interactable(isInteractable);
}

}  // namespace Brawnex::UI
