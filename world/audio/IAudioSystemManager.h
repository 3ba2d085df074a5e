#pragma once
// The game's mixer as its users see it: group volumes from the player's
// options, the sound group's fade at the end of a battle, and audio sources
// routed into a group. The settings screen's sound switches call SetVolume.

#include <memory>

#include "world/audio/AudioSystemType.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Brawnex::Audio {

class IAudioSystemManager {
public:
    virtual ~IAudioSystemManager() = default;

    /// Sets the music, sound and interface groups from the player's options.
    virtual void InitializeVolumes() = 0;
    /// Sets a group's volume: `volume` 0..1 (values outside are clamped), 0
    /// when `on` is false; 0 is silence (-80 dB), 1 is full (0 dB).
    virtual void SetVolume(AudioSystemType::Type type, bool on, float volume) = 0;
    /// The mixer group of that type; null (with an error) when it has no name.
    virtual std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroup(
        AudioSystemType::Type type) = 0;
    /// A new audio source on `parent` that does not play on start, output to
    /// the group of that type.
    virtual engine::AudioSource* CreateAudioSource(engine::GameObject* parent,
                                                   AudioSystemType::Type type) = 0;
};

}  // namespace Brawnex::Audio
