/*
 * Turns button clicks into changes of the stored audio options and of the mixer. A click sends
 * each listed type through ToggleType, which picks the option class, and GetCoupedAudioOptionValue
 * then flips, stores and applies it. IsActiveOf follows the same mapping but only reads, which is
 * what SetButtonStatus needs. Construct has to run first, as it fills the service pointers, and
 * the code copes with a null options controller or audio system.
 */
#include "ui/screens/main_menu/AudioSettingsButton.h"

#include <typeinfo>

#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeRegistry.h"
#include "services/options/MusicOption.h"
#include "services/options/SoundOption.h"
#include "services/options/UiSoundOption.h"

namespace Brawnex::UI {

using Audio::AudioSystemType;

namespace {

// Used for log text only: the registered full name, or the implementation-defined typeid name when
// T is not registered.
template <class T>
std::string OptionName() {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find<T>())
        return info->fullName;
    return typeid(T).name();
}

void LogUnknownType(AudioSystemType::Type type) {
    engine::Debug::LogError("Unknown audio type " + std::string(engine::EnumName(type)));
}

}  // namespace

// Only raw pointers are kept, so the services have to outlive this button.
void AudioSettingsButton::Construct(engine::Optional<Audio::IAudioSystemManager> audio,
                                    engine::Optional<UiSoundManager> sounds,
                                    engine::Optional<Options::IOptionsController> options) {
    audioSystem = audio.Get().get();
    uiSoundManager = sounds.Get().get();
    optionsController = options.Get().get();
    Initialize();
}

template <class T>
bool AudioSettingsButton::GetCoupedAudioOptionValue(AudioSystemType::Type type) {
    std::shared_ptr<T> option = optionsController ? optionsController->GetOption<T>() : nullptr;
    if (!option) {
        engine::Debug::LogError("Unknown IOption type " + OptionName<T>() + " for audio button.");
        return true;
    }
    // Only the flag flips; the volume stays, so switching back on restores the level. An active
    // option at 0.7 becomes inactive at 0.7, and the mixer receives (type, false, 0.7). Without an
    // audio system the option is still stored.
    option->IsActive = !option->IsActive;
    optionsController->SetOption<T>(option);
    if (audioSystem) audioSystem->SetVolume(type, option->IsActive, option->Volume());
    return option->IsActive;
}

template <class T>
void AudioSettingsButton::SetAudioOption(AudioSystemType::Type type, bool isActive, float volume) {
    std::shared_ptr<T> option = optionsController ? optionsController->GetOption<T>() : nullptr;
    if (!option) {
        engine::Debug::LogError("Unknown IOption type " + OptionName<T>() + " for audio button.");
        return;
    }
    option->IsActive = isActive;
    option->SetVolume(volume);
    optionsController->SetOption<T>(option);
    if (audioSystem) audioSystem->SetVolume(type, isActive, volume);
}

// The template bodies live in this source file, so other files can link only against the
// instantiations listed here; a new option class needs its own line.
template void AudioSettingsButton::SetAudioOption<Options::MusicOption>(AudioSystemType::Type, bool, float);
template void AudioSettingsButton::SetAudioOption<Options::SoundOption>(AudioSystemType::Type, bool, float);
template void AudioSettingsButton::SetAudioOption<Options::UiSoundOption>(AudioSystemType::Type, bool, float);

// `known` separates a type without an option from one that was just switched off, since both
// return false.
bool AudioSettingsButton::ToggleType(AudioSystemType::Type type, bool& known) {
    known = true;
    switch (type) {
        case AudioSystemType::Type::Music:
            return GetCoupedAudioOptionValue<Options::MusicOption>(type);
        case AudioSystemType::Type::Sound:
            return GetCoupedAudioOptionValue<Options::SoundOption>(type);
        case AudioSystemType::Type::UI:
            return GetCoupedAudioOptionValue<Options::UiSoundOption>(type);
        default:
            known = false;
            return false;
    }
}

bool AudioSettingsButton::IsActiveOf(AudioSystemType::Type type, bool& known) {
    known = true;
    // Without an options controller every type reads as on and known, even one the switch below
    // would refuse, so nothing is logged.
    if (!optionsController) return true;
    std::shared_ptr<Options::VolumeOption> option;
    switch (type) {
        case AudioSystemType::Type::Music:
            option = optionsController->GetOption<Options::MusicOption>();
            break;
        case AudioSystemType::Type::Sound:
            option = optionsController->GetOption<Options::SoundOption>();
            break;
        case AudioSystemType::Type::UI:
            option = optionsController->GetOption<Options::UiSoundOption>();
            break;
        default:
            known = false;
            return false;
    }
    // A missing option counts as on, the same fallback the toggle uses.
    return !option || option->IsActive;
}

void AudioSettingsButton::OnOptionsButtonClick() {
    // Each group flips from its own state: with Music on and Sound off, one click gives Music off
    // and Sound on. A type listed twice flips twice and ends as it began.
    for (AudioSystemType::Type type : audioTypes) {
        bool known = false;
        const bool isActive = ToggleType(type, known);
        if (known)
            SetIcons(isActive);
        else
            LogUnknownType(type);
    }
    PlayButtonSound();
}

void AudioSettingsButton::SetButtonStatus() {
    for (AudioSystemType::Type type : audioTypes) {
        bool known = false;
        const bool isActive = IsActiveOf(type, known);
        if (known)
            SetIcons(isActive);
        else
            LogUnknownType(type);
    }
}

}  // namespace Brawnex::UI
