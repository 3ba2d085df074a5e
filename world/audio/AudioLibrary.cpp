/*
 * Binds the library instance that AmbientManager takes in its constructor.
 */
#include "world/audio/AudioLibrary.h"

#include "engine/di/DiContainer.h"

namespace Brawnex::Audio {

void AudioLibrary::InstallBindings() {
    Container().Bind<Library>().FromInstance(library);
}

}  // namespace Brawnex::Audio
