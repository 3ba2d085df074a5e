#pragma once
// The base of the settings screen's buttons, one class per setting. Each
// toggles or cycles an option record of the options controller, which saves
// it, and shows the state through its optional parts: a sprite swap, a tint,
// a highlight and objects shown when on or off. Its inject method runs
// Initialize; while enabled it shows the option's state.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/audio/SoundType.h"
#include "services/options/IOptionsController.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class SettingsButton : public engine::MonoBehaviour {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    ~SettingsButton() override;

    /// The button's interactable flag.
    virtual void Interactable(bool value);
    /// Wires the click (when a button is set), then shows the state.
    virtual void Initialize();
    virtual void OnOptionsButtonClick() = 0;
    virtual void SetButtonStatus() = 0;
    void OnEnable() override;

    /// Shows `isActive` on every part that is set.
    void SetIcons(bool isActive);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("button", button);
        v("buttonImage", buttonImage);
        v("enableSprite", enableSprite);
        v("disableSprite", disableSprite);
        v("buttonIcon", buttonIcon);
        v("enableColor", enableColor);
        v("disableColor", disableColor);
        v("highlight", highlight);
        v("enableObjects", enableObjects);
        v("disableObjects", disableObjects);
    }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    /// Sprite names ("UI/SoundOn").
    std::string enableSprite;
    std::string disableSprite;
    engine::Ref<engine::Image> buttonIcon;
    engine::Color enableColor{1, 1, 1, 1};
    engine::Color disableColor{1, 1, 1, 1};
    engine::Ref<engine::Image> highlight;
    std::vector<engine::Ref<engine::GameObject>> enableObjects;
    std::vector<engine::Ref<engine::GameObject>> disableObjects;

protected:
    void PlayButtonSound();

    Options::IOptionsController* optionsController = nullptr;
    UiSoundManager* uiSoundManager = nullptr;
    /// Set once Initialize ran: enabling before the injection shows nothing.
    bool initialized_ = false;

private:
    engine::EventHandle click_{};
};

}  // namespace Brawnex::UI
