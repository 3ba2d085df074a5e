/*
 * Connects a settings button's click to its subclass and draws the on or off look. Initialize adds
 * the click listener and shows the state through the subclass's SetButtonStatus; SetIcons spreads
 * one flag over the optional visuals. The destructor takes the listener off again.
 */
#include "ui/screens/main_menu/SettingsButton.h"

namespace Brawnex::UI {

SettingsButton::~SettingsButton() {
    if (engine::Button* b = button.get()) b->onClick.RemoveListener(click_);
}

void SettingsButton::Interactable(bool value) {
    if (engine::Button* b = button.get()) b->SetInteractable(value);
}

void SettingsButton::Initialize() {
    // The flag keeps a repeated Initialize from adding a second listener, which would run each
    // click twice.
    if (engine::Button* b = button.get())
        if (!initialized_) click_ = b->onClick.AddListener([this] { OnOptionsButtonClick(); });
    initialized_ = true;
    SetButtonStatus();
}

void SettingsButton::OnEnable() {
    if (initialized_) SetButtonStatus();
}

void SettingsButton::SetIcons(bool isActive) {
    for (const auto& o : enableObjects)
        if (engine::GameObject* go = o.get()) go->SetActive(isActive);
    for (const auto& o : disableObjects)
        if (engine::GameObject* go = o.get()) go->SetActive(!isActive);
    if (engine::Image* image = buttonImage.get())
        image->SetSprite(isActive ? enableSprite : disableSprite);
    if (engine::Image* icon = buttonIcon.get()) icon->SetColor(isActive ? enableColor : disableColor);
    if (engine::Image* light = highlight.get()) light->gameObject()->SetActive(isActive);
}

void SettingsButton::PlayButtonSound() {
    if (uiSoundManager) uiSoundManager->PlaySound(Audio::SoundType::BaseButtonSound, false);
}

}  // namespace Brawnex::UI
