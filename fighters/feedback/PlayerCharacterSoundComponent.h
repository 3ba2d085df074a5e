#pragma once
// PlayerCharacterSoundComponent: the player fighter's sounds, from the fighter
// sounds library the audio library names.

#include "engine/di/Inject.h"
#include "fighters/feedback/CharacterSoundComponent.h"
#include "world/contracts/audio/AudioLibrary.h"

namespace Brawnex::Characters {

class PlayerCharacterSoundComponent : public CharacterSoundComponent {
public:
    using Inject = engine::InjectCtor<IDataHoldable<CharacterSoundData>&,
                                      const Audio::AudioLibrary::Library&>;

    PlayerCharacterSoundComponent(IDataHoldable<CharacterSoundData>& soundDataHoldable,
                                  const Audio::AudioLibrary::Library& audioLibrary)
        : CharacterSoundComponent(soundDataHoldable) {
        characterSounds = audioLibrary.CharacterSoundsLibrary();
    }
};

}  // namespace Brawnex::Characters
