/*
 * Turns a SoundType into a clip and plays it through the interface controller. Construct makes the
 * source, then Initialize wraps it and the music source in two controllers and keeps the interface
 * library. PlaySound and the looped StopSound share FindClip and stop there when it returns null.
 */
#include "world/audio/UiSoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Audio {

void UiSoundManager::Construct(IAudioSystemManager& audioSystemManager,
                               engine::Ref<engine::Camera> camera, IAmbientManager& ambientManager,
                               std::shared_ptr<AudioLibrary::Library> library) {
    engine::AudioSource* uiSource = nullptr;
    // A missing camera is logged but does not end the setup: Initialize still runs with a null
    // interface source, so the library and the music controller are set.
    if (engine::Camera* cam = camera.get())
        uiSource =
            audioSystemManager.CreateAudioSource(cam->gameObject(), AudioSystemType::Type::UI);
    else
        engine::Debug::LogError("UiSoundManager: no camera to carry the interface source");
    Initialize(uiSource, ambientManager.AmbientAudioSource(),
               library ? *library : AudioLibrary::Library{});
}

void UiSoundManager::Initialize(engine::AudioSource* uiSource, engine::AudioSource* musicSource,
                                const AudioLibrary::Library& library) {
    uiSoundController = AudioController(uiSource);
    // Wraps the music source and is used only by StopAllSounds; looped interface sounds go through
    // uiSoundController.
    loopSoundController = AudioController(musicSource);
    uiSoundLibrary = library.uiSoundsLibrary;
}

std::shared_ptr<engine::AudioClip> UiSoundManager::FindClip(SoundType soundType) const {
    std::shared_ptr<engine::AudioClip> clip;
    // The null test comes first, so a missing library and an unknown kind end in the same error.
    // An entry that holds a null clip is returned as null without one.
    if (!uiSoundLibrary || !uiSoundLibrary->Sounds().TryGetValue(soundType, clip)) {
        engine::Debug::LogError(
            Module::General::SafeStringFormat("Sound with type {0} does not exists!", soundType));
        return nullptr;
    }
    return clip;
}

void UiSoundManager::PlaySound(SoundType soundType, bool loop) {
    auto clip = FindClip(soundType);
    if (!clip) return;
    if (loop)
        uiSoundController.PlayLoopedSound(clip);
    else
        uiSoundController.PlayOneShotSound(clip);
}

void UiSoundManager::StopSound(SoundType soundType, bool loop) {
    // One-shots share the interface source, so soundType plays no part here and is not looked up.
    if (!loop) {
        uiSoundController.StopSound();
        return;
    }
    // The clip is the key to the looped source, so this lookup has to give the same clip that
    // PlaySound started.
    if (auto clip = FindClip(soundType)) uiSoundController.StopLoopedSound(clip);
}

void UiSoundManager::StopAllSounds() {
    uiSoundController.StopSound();
    loopSoundController.StopSound();
}

}  // namespace Brawnex::Audio
