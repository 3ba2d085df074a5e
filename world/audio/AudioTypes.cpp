/*
 * Ties the sound system's assets and its scene installer to fixed string names, giving the engine
 * base type along with the class for the installers and AudioLibrary.
 */
#include "world/audio/AudioTypes.h"

#include "engine/di/MonoInstaller.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "world/contracts/audio/AmbientLibrary.h"
#include "world/contracts/audio/AudioLibrary.h"
#include "world/audio/AudioSystemInstaller.h"
#include "world/audio/AudioSystemServiceInstaller.h"

namespace Brawnex::Audio {

void RegisterAudioTypes() {
    // The strings are independent of the C++ names: renaming a class leaves its registered name as
    // it was.
    engine::RegisterRecord<AmbientLibrary>("Brawnex.Audio.AmbientLibrary");
    engine::RegisterRecord<AudioSystemInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.Audio.AudioSystemInstaller");
    engine::RegisterRecord<AudioLibrary, engine::ScriptableObjectInstaller>(
        "Brawnex.Audio.AudioLibrary");
    engine::RegisterComponent<AudioSystemServiceInstaller, engine::MonoInstaller>(
        "Brawnex.Audio.AudioSystemServiceInstaller");
}

}  // namespace Brawnex::Audio
