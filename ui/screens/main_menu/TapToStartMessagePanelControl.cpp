/*
 * Shows a translated prompt with an animation and keeps the on/off flag that IsEnabled reports.
 * The text is refreshed on waking, on enabling and when the language changes; the subscription
 * lasts from Awake to OnDestroy.
 */
#include "ui/screens/main_menu/TapToStartMessagePanelControl.h"

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"

namespace Brawnex::UI {

void TapToStartMessagePanelControl::Awake() {
    languageChange_ =
        engine::LocalizationManager::Get().OnLocalizeEvent.Subscribe([this] { UpdateText(); });
    UpdateText();
}

void TapToStartMessagePanelControl::OnEnable() { UpdateText(); }

void TapToStartMessagePanelControl::OnDestroy() {
    engine::LocalizationManager::Get().OnLocalizeEvent.Unsubscribe(languageChange_);
}

void TapToStartMessagePanelControl::SetStatus(bool isEnabled) {
    isEnabled_ = isEnabled;
    if (engine::Text* text = tapToStartText.get()) text->gameObject()->SetActive(isEnabled);
    if (engine::Animator* animator = tapAnimator.get()) {
        // Activated before Play, so the idle animation starts on an active object.
        animator->gameObject()->SetActive(isEnabled);
        if (isEnabled) animator->Play(IDLE_ANIMATION_NAME);
    }
}

void TapToStartMessagePanelControl::UpdateText() {
    engine::Text* text = tapToStartText.get();
    // An empty key leaves whatever text is already there.
    if (!text || textLocKey.empty()) return;
    text->SetText(engine::LocalizationManager::Get().GetTranslation(textLocKey));
}

}  // namespace Brawnex::UI
