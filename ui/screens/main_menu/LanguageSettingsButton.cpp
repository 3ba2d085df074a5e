/*
 * Steps through the available languages, one per click. Initialize takes the language list and
 * finds the saved language in it; a click advances the index, switches the localization and stores
 * the choice in the options when they are present.
 */
#include "ui/screens/main_menu/LanguageSettingsButton.h"

#include "engine/localization/LocalizationManager.h"
#include "services/options/LanguageOption.h"

namespace Brawnex::UI {

void LanguageSettingsButton::Construct(engine::Optional<UiSoundManager> sounds,
                                       engine::Optional<Options::IOptionsController> options) {
    uiSoundManager = sounds.Get().get();
    optionsController = options.Get().get();
    // Runs last because the index search reads optionsController.
    Initialize();
}

void LanguageSettingsButton::Initialize() {
    SettingsButton::Initialize();
    languages = engine::LocalizationManager::Get().GetAllLanguages();
    FindLanguageIndex();
}

void LanguageSettingsButton::OnEnable() {
    if (initialized_) FindLanguageIndex();
}

void LanguageSettingsButton::FindLanguageIndex() {
    // Index 0 stands when there is no option or its key is not in the list.
    languageIndex = 0;
    auto option = optionsController ? optionsController->GetOption<Options::LanguageOption>() : nullptr;
    if (!option) return;
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == option->LanguageKey) {
            languageIndex = static_cast<int>(i);
            return;
        }
}

void LanguageSettingsButton::OnOptionsButtonClick() {
    PlayButtonSound();
    if (languages.empty()) return;
    // Wraps at the end: with 3 languages the index goes 0, 1, 2, 0.
    languageIndex = languageIndex + 1 >= static_cast<int>(languages.size()) ? 0 : languageIndex + 1;
    const std::string& language = languages[static_cast<size_t>(languageIndex)];
    auto option = optionsController ? optionsController->GetOption<Options::LanguageOption>() : nullptr;
    if (option) option->LanguageKey = language;
    engine::LocalizationManager::Get().SetCurrentLanguage(language);
    // A non-null option implies a non-null optionsController, so no second check is needed.
    if (option) optionsController->SetOption<Options::LanguageOption>(option);
}

}  // namespace Brawnex::UI
