#pragma once
// CharacterSoundComponent: the fighter's sounds (slot 4), each played once on
// the fighter's own audio source from the fighter sounds library: a random
// punch, the revival, the knock-out, dropping an item and the death sounds.
// A death sound stops whatever the source plays first. A clip the library
// lacks is skipped (the library logs it). The player's and the computer
// fighters' variants only choose the library. Main thread only.

#include "fighters/IDataHoldable.h"
#include "fighters/contracts/components/ICharacterSoundComponent.h"
#include "fighters/feedback/CharacterSoundData.h"
#include "fighters/feedback/FighterCharacterSoundType.h"
#include "library/audio/AudioController.h"
#include "services/audio/CharacterSoundsLibrary.h"

namespace Brawnex::Characters {

class CharacterSoundComponent : public ICharacterSoundComponent<FighterCharacterSoundType> {
public:
    /// Wraps the audio source of the fighter's sound data; plays nothing
    /// until a library is set.
    explicit CharacterSoundComponent(IDataHoldable<CharacterSoundData>& soundDataHoldable);

    void PlaySound(FighterCharacterSoundType soundType) override;
    void PlayDeathSound(DeathSounds deathSound) override;
    /// Stops the fighter's source.
    void StopCharacterSounds() override;
    void Initialize() override {}
    void DeInitialize() override {}

protected:
    virtual void PlayPunchSound();
    virtual void PlayResurrectionSound();
    virtual void PlayUnconsciousSound();
    virtual void PlayDropItemSound();

    Audio::AudioController audioController;
    /// Null when the audio library names none.
    const Audio::CharacterSoundsLibrary* characterSounds = nullptr;
};

}  // namespace Brawnex::Characters
