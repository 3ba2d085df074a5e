#pragma once
// The settings button that turns vibration on or off (no click sound).

#include "engine/di/Optional.h"
#include "ui/screens/main_menu/SettingsButton.h"

namespace Brawnex::UI {

class VibrationSettingsButton : public SettingsButton {
public:
    /// Keeps the services, then Initialize.
    void Construct(engine::Optional<UiSoundManager> uiSoundManager,
                   engine::Optional<Options::IOptionsController> optionsController);

    void OnOptionsButtonClick() override;
    void SetButtonStatus() override;
};

}  // namespace Brawnex::UI
