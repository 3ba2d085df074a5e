/*
 * Binds the mixer data that AudioSystemManager takes for group names and volumes.
 */
#include "world/audio/AudioSystemInstaller.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::Audio {

void AudioSystemInstaller::InstallBindings() {
    Container().Bind<AudioMixerData>().FromInstance(audioMixerData);
}

}  // namespace Brawnex::Audio
