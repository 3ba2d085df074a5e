/*
 * Registers the ambient, interface and mixer services in one container, where UiSoundManager's
 * Construct finds the other two through their interfaces.
 */
#include "world/audio/AudioSystemServiceInstaller.h"

#include "engine/di/DiContainer.h"
#include "world/audio/AmbientManager.h"
#include "world/audio/AudioSystemManager.h"
#include "world/audio/UiSoundManager.h"

namespace Brawnex::Audio {

void AudioSystemServiceInstaller::InstallBindings() {
    InstallSoundManagers();
    InstallAudioSystem();
}

void AudioSystemServiceInstaller::InstallSoundManagers() {
    Container().Bind<IAmbientManager>().To<AmbientManager>().AsSingle().NonLazy();
    Container().Bind<IUiSoundManager<SoundType>>().To<UiSoundManager>().AsSingle().NonLazy();
}

void AudioSystemServiceInstaller::InstallAudioSystem() {
    // NonLazy, because the manager reacts to battle events and so has to exist even when nothing
    // asks for it.
    Container().Bind<IAudioSystemManager>().To<AudioSystemManager>().AsSingle().NonLazy();
}

}  // namespace Brawnex::Audio
