/*
 * Forwards the listener's static volume and pause to the current AudioSystem, which holds the
 * values, so no listener instance is needed. Without a system, reads give full volume and not
 * paused, and writes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    AudioSystem* system = AudioSystem::Current();
    return system ? system->volume : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* system = AudioSystem::Current())
        system->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    AudioSystem* system = AudioSystem::Current();
    return system && system->pause;
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* system = AudioSystem::Current()) system->pause = paused;
}

}  // namespace engine
