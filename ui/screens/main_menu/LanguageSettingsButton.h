#pragma once
// The settings button that cycles the game's language through the
// localization package's list (wrapping past the last) and stores it in the
// language option. A stored language the list no longer has counts as the
// first. (Its caption in the data is a term naming each language in itself.)

#include <string>
#include <vector>

#include "engine/di/Optional.h"
#include "ui/screens/main_menu/SettingsButton.h"

namespace Brawnex::UI {

class LanguageSettingsButton : public SettingsButton {
public:
    /// Keeps the services, then Initialize.
    void Construct(engine::Optional<UiSoundManager> uiSoundManager,
                   engine::Optional<Options::IOptionsController> optionsController);

    /// The base step, the list, then the index of the stored language.
    void Initialize() override;
    /// Finds the index again.
    void OnEnable() override;
    void OnOptionsButtonClick() override;
    void SetButtonStatus() override {}

    int LanguageIndex() const { return languageIndex; }
    const std::vector<std::string>& Languages() const { return languages; }

    template <class V>
    void Fields(V& v) {
        SettingsButton::Fields(v);
    }

private:
    void FindLanguageIndex();

    int languageIndex = 0;
    std::vector<std::string> languages;
};

}  // namespace Brawnex::UI
