#pragma once
// A trap's or mechanism's sounds: the arena sound library played over the
// trap's own sound point. Without an audio source every play does nothing.

#include <memory>
#include <optional>

#include "library/audio/AudioController.h"
#include "services/audio/EnvironmentsSoundsLibrary.h"

namespace Brawnex::Audio {

class TrapSoundController {
public:
    TrapSoundController(std::shared_ptr<EnvironmentsSoundsLibrary> environmentsSoundsLibrary,
                        engine::AudioSource* audioSource);

    /// The trap has a sound point to play on.
    bool IsAudioExist() const { return audioController.has_value(); }

    // Looped.
    void PlayFireDoorMove();
    void PlayElevatorDoorMove();
    void PlayFanWorkSound();
    void PlayLaserWorkSound();
    // Once.
    void PlayTossJumpSound();
    void PlayHockeyGoalSound();
    void PlayTeleportSound();

    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
    void StopSound();

private:
    /// The library's clip picked by `select`, or null without a library.
    template <class Select>
    std::shared_ptr<engine::AudioClip> Clip(Select select) const {
        return environmentsSoundsLibrary ? select(*environmentsSoundsLibrary) : nullptr;
    }

    std::optional<AudioController> audioController;
    std::shared_ptr<EnvironmentsSoundsLibrary> environmentsSoundsLibrary;
};

}  // namespace Brawnex::Audio
