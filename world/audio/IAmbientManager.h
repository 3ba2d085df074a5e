#pragma once
// The background music: one music source, one piece at a time. The battle
// result window plays the tutorial-end and menu pieces through it.

#include "world/contracts/audio/AmbientType.h"

namespace engine {
class AudioSource;
}

namespace Brawnex::Audio {

class IAmbientManager {
public:
    virtual ~IAmbientManager() = default;

    /// The music source (on the camera's object, in the music group).
    virtual engine::AudioSource* AmbientAudioSource() const = 0;
    /// Plays the piece, replacing the one playing; the piece last asked for
    /// is not started again.
    virtual void PlayAmbient(AmbientType type, bool loop) = 0;
    virtual void StopAmbient() = 0;
};

}  // namespace Brawnex::Audio
