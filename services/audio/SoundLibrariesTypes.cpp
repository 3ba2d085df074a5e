/*
 * Ties each sound library class to the name under which the engine's record registration knows it.
 */
#include "services/audio/SoundLibrariesTypes.h"

#include "engine/json/RegisterRecord.h"
#include "services/audio/CharacterSoundsLibrary.h"
#include "services/audio/EnvironmentsSoundsLibrary.h"
#include "services/audio/NpcSoundsLibrary.h"
#include "services/audio/UiSoundsLibrary.h"

namespace Brawnex::Audio {

// A further library needs its header included above and a line here; the dotted names are separate
// strings, so renaming a class does not change them.
void RegisterSoundLibrariesTypes() {
    engine::RegisterRecord<CharacterSoundsLibrary>("Brawnex.Audio.CharacterSoundsLibrary");
    engine::RegisterRecord<EnvironmentsSoundsLibrary>("Brawnex.Audio.EnvironmentsSoundsLibrary");
    engine::RegisterRecord<UiSoundsLibrary>("Brawnex.Audio.UiSoundsLibrary");
    engine::RegisterRecord<NpcSoundsLibrary>("Brawnex.Audio.NpcSoundsLibrary");
}

}  // namespace Brawnex::Audio
