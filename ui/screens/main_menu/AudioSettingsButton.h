#pragma once
// A settings button for one or more mixer groups (music, sounds, interface
// sounds): a click turns each listed group's option over and sets its group,
// then plays the click sound; the last listed group decides what is shown.

#include <vector>

#include "engine/di/Optional.h"
#include "ui/screens/main_menu/SettingsButton.h"
#include "world/audio/AudioSystemType.h"
#include "world/audio/IAudioSystemManager.h"

namespace Brawnex::UI {

class AudioSettingsButton : public SettingsButton {
public:
    /// Keeps the services, then Initialize.
    void Construct(engine::Optional<Audio::IAudioSystemManager> audioSystem,
                   engine::Optional<UiSoundManager> uiSoundManager,
                   engine::Optional<Options::IOptionsController> optionsController);

    void OnOptionsButtonClick() override;
    void SetButtonStatus() override;

    /// Turns T's option over, stores it and sets the group of `type`; the new
    /// state. True (and an error) when T's option is missing.
    template <class T>
    bool GetCoupedAudioOptionValue(Audio::AudioSystemType::Type type);
    /// Stores T's option with these values and sets the group of `type`.
    template <class T>
    void SetAudioOption(Audio::AudioSystemType::Type type, bool isActive, float volume);

    template <class V>
    void Fields(V& v) {
        SettingsButton::Fields(v);
        v("audioTypes", audioTypes);
    }

    /// Music, Sound or UI (All is refused).
    std::vector<Audio::AudioSystemType::Type> audioTypes;

private:
    /// The option's state of `type`; false for a type that has none.
    bool ToggleType(Audio::AudioSystemType::Type type, bool& known);
    bool IsActiveOf(Audio::AudioSystemType::Type type, bool& known);

    Audio::IAudioSystemManager* audioSystem = nullptr;
};

}  // namespace Brawnex::UI
