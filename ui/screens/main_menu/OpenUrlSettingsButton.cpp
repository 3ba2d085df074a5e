/*
 * Sets the button up on creation, hides it where its language condition fails, and on a click
 * plays the sound and opens the address.
 */
#include "ui/screens/main_menu/OpenUrlSettingsButton.h"

#include "engine/localization/LocalizationManager.h"
#include "engine/platform/UrlOpener.h"

namespace Brawnex::UI {

void OpenUrlSettingsButton::Construct(engine::Optional<UiSoundManager> sounds) {
    uiSoundManager = sounds.Get().get();
}

void OpenUrlSettingsButton::Awake() { Initialize(); }

void OpenUrlSettingsButton::Initialize() {
    SettingsButton::Initialize();
    // The names are compared exactly, so a different spelling or letter case counts as another
    // language.
    if (!onlyForLanguage.empty() &&
        onlyForLanguage != engine::LocalizationManager::SystemLanguage())
        gameObject()->SetActive(false);
}

void OpenUrlSettingsButton::OnOptionsButtonClick() {
    PlayButtonSound();
    engine::UrlOpener::Open(urlAddress);
}

}  // namespace Brawnex::UI
