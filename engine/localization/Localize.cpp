/*
 * Keeps the Text in step with the current language: Awake subscribes OnLocalize to the manager's
 * event, OnEnable writes the text at once, and OnDestroy ends the subscription, whose callback
 * captures this component's pointer.
 */
#include "engine/localization/Localize.h"

#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::Awake() {
    languageChange_ = LocalizationManager::Get().OnLocalizeEvent.Subscribe([this] { OnLocalize(); });
}

void Localize::OnEnable() { OnLocalize(); }

void Localize::OnDestroy() { LocalizationManager::Get().OnLocalizeEvent.Unsubscribe(languageChange_); }

void Localize::OnLocalize() {
    Text* text = GetComponent<Text>();
    std::string translation;
    if (text && !term.empty() && LocalizationManager::Get().TryGetTranslation(term, translation))
        text->SetText(translation);
}

}  // namespace engine
