#pragma once
// Plays the interface sounds by SoundType: one-shots over an interface source
// on the camera, looped sounds on sources of their own. Bound as a single,
// eager instance behind IUiSoundManager<SoundType>.

#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "library/audio/AudioController.h"
#include "services/audio/SoundType.h"
#include "world/audio/IAmbientManager.h"
#include "world/audio/IAudioSystemManager.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::Audio {

class UiSoundManager final : public IUiSoundManager<SoundType> {
public:
    using Contracts = std::tuple<IUiSoundManager<SoundType>>;

    /// Makes the interface source on the camera's object in the UI group and
    /// initialises the manager with it.
    void Construct(IAudioSystemManager& audioSystemManager, engine::Ref<engine::Camera> camera,
                   IAmbientManager& ambientManager, std::shared_ptr<AudioLibrary::Library> library);

    void Initialize(engine::AudioSource* uiSource, engine::AudioSource* musicSource,
                    const AudioLibrary::Library& library) override;
    void PlaySound(SoundType soundType, bool loop) override;
    void StopSound(SoundType soundType, bool loop) override;
    void StopAllSounds() override;

private:
    /// The kind's clip; null after the error when the library has none.
    std::shared_ptr<engine::AudioClip> FindClip(SoundType soundType) const;

    AudioController uiSoundController;
    AudioController loopSoundController;
    engine::AssetRef<UiSoundsLibrary> uiSoundLibrary;
};

}  // namespace Brawnex::Audio
