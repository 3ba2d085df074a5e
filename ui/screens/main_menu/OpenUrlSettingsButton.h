#pragma once
// A settings button that opens an address (the privacy policy, say) through
// the platform's URL opener; with `onlyForLanguage` set it is hidden on a
// device whose system language is another one.

#include <string>

#include "engine/di/Optional.h"
#include "ui/screens/main_menu/SettingsButton.h"

namespace Brawnex::UI {

class OpenUrlSettingsButton : public SettingsButton {
public:
    void Construct(engine::Optional<UiSoundManager> uiSoundManager);

    /// Runs when the object is created.
    void Awake() override;
    /// The base step, then the language check.
    void Initialize() override;
    void OnOptionsButtonClick() override;
    void SetButtonStatus() override {}

    template <class V>
    void Fields(V& v) {
        SettingsButton::Fields(v);
        v("urlAddress", urlAddress);
        v("onlyForLanguage", onlyForLanguage);
    }

    std::string urlAddress;
    /// A language name ("Russian"); empty: every language.
    std::string onlyForLanguage;
};

}  // namespace Brawnex::UI
