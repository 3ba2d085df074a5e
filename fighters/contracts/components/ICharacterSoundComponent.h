#pragma once
// The fighter's sounds. `ICharacterSoundComponent<>` is the plain form; the
// generic `ICharacterSoundComponent<TSoundType>` extends it with typed sounds.

#include "fighters/contracts/Fwd.h"
#include "fighters/contracts/ICharacterComponent.h"
#include "services/audio/DeathSounds.h"

namespace Brawnex::Characters {

template <>
class ICharacterSoundComponent<void> : public ICharacterComponent {
public:
    virtual void PlayDeathSound(DeathSounds sound) = 0;
    virtual void StopCharacterSounds() = 0;
};

template <class TSoundType>
class ICharacterSoundComponent : public ICharacterSoundComponent<> {
public:
    virtual void PlaySound(TSoundType soundType) = 0;
};

}  // namespace Brawnex::Characters
