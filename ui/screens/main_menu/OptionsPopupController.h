#pragma once
// The options popup: the sound, music, vibration, language and link buttons
// (and the player's name and the version label, which need no wiring).

#include "engine/core/Ref.h"
#include "ui/screens/main_menu/AudioSettingsButton.h"
#include "ui/screens/main_menu/LanguageSettingsButton.h"
#include "ui/screens/main_menu/OpenUrlSettingsButton.h"
#include "ui/screens/main_menu/PopupWindowController.h"
#include "ui/screens/main_menu/VibrationSettingsButton.h"

namespace Brawnex::UI {

class OptionsPopupController : public PopupWindowController {
public:
    /// The close button, then every settings button that is set.
    void SetButtonsStatus(bool isInteractable) override;

    template <class V>
    void Fields(V& v) {
        PopupWindowController::Fields(v);
        v("soundButton", soundButton);
        v("musicButton", musicButton);
        v("vibrationButton", vibrationButton);
        v("urlButton", urlButton);
        v("languageButton", languageButton);
    }

    engine::Ref<AudioSettingsButton> soundButton;
    engine::Ref<AudioSettingsButton> musicButton;
    engine::Ref<VibrationSettingsButton> vibrationButton;
    engine::Ref<OpenUrlSettingsButton> urlButton;
    engine::Ref<LanguageSettingsButton> languageButton;
};

/// The main menu's options popup, over the menu's shared overlay.
class MainMenuOptionsPopupController : public OptionsPopupController {};

}  // namespace Brawnex::UI
