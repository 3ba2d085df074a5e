#pragma once
// The interface sounds by kind (T is the kind enumeration, SoundType for the
// game): window controllers and screens play buttons, panels, results,
// currencies, countdowns and the roulette through it.

#include "world/contracts/audio/AudioLibrary.h"

namespace engine {
class AudioSource;
}

namespace Brawnex::Audio {

template <class T>
class IUiSoundManager {
public:
    virtual ~IUiSoundManager() = default;

    /// The interface source, the music source and the library the sounds
    /// come from.
    virtual void Initialize(engine::AudioSource* uiSource, engine::AudioSource* musicSource,
                            const AudioLibrary::Library& library) = 0;
    /// Plays the kind's clip once over the interface source, or looped on a
    /// source of its own.
    virtual void PlaySound(T soundType, bool loop) = 0;
    /// Stops every one-shot on the interface source, or the kind's looped source.
    virtual void StopSound(T soundType, bool loop) = 0;
    /// Stops the interface source and the music.
    virtual void StopAllSounds() = 0;
};

}  // namespace Brawnex::Audio
