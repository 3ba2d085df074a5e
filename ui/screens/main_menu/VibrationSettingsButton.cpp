/*
 * A click flips the stored vibration option, hands it back to the options controller and redraws
 * the icons; SetButtonStatus draws them from the stored value without changing it.
 */
#include "ui/screens/main_menu/VibrationSettingsButton.h"

#include "services/options/VibrationOption.h"

namespace Brawnex::UI {

void VibrationSettingsButton::Construct(engine::Optional<UiSoundManager> sounds,
                                        engine::Optional<Options::IOptionsController> options) {
    uiSoundManager = sounds.Get().get();
    optionsController = options.Get().get();
    // Runs last, so whatever it calls already finds both services set.
    Initialize();
}

void VibrationSettingsButton::OnOptionsButtonClick() {
    auto option = optionsController ? optionsController->GetOption<Options::VibrationOption>() : nullptr;
    // Without a controller or a stored option the click changes nothing.
    if (!option) return;
    option->IsActive = !option->IsActive;
    optionsController->SetOption<Options::VibrationOption>(option);
    SetIcons(option->IsActive);
}

void VibrationSettingsButton::SetButtonStatus() {
    auto option = optionsController ? optionsController->GetOption<Options::VibrationOption>() : nullptr;
    if (option) SetIcons(option->IsActive);
}

}  // namespace Brawnex::UI
