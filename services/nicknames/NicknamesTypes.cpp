/*
 * Registers four sound libraries as records, one call each, under fixed full names.
 */
#include "services/nicknames/NicknamesTypes.h"

#include "engine/json/RegisterRecord.h"
#include "services/nicknames/CharacterSoundsLibrary.h"
#include "services/nicknames/EnvironmentsSoundsLibrary.h"
#include "services/nicknames/NpcSoundsLibrary.h"
#include "services/nicknames/UiSoundsLibrary.h"

namespace Brawnex::Audio {

void RegisterNicknamesTypes() {
    // Unlike the league's settings types, these libraries are registered without a base class
    // argument. The names are literals, so renaming a class leaves them unchanged.
    engine::RegisterRecord<CharacterSoundsLibrary>("Brawnex.Audio.CharacterSoundsLibrary");
    engine::RegisterRecord<EnvironmentsSoundsLibrary>("Brawnex.Audio.EnvironmentsSoundsLibrary");
    engine::RegisterRecord<UiSoundsLibrary>("Brawnex.Audio.UiSoundsLibrary");
    engine::RegisterRecord<NpcSoundsLibrary>("Brawnex.Audio.NpcSoundsLibrary");
}

}  // namespace Brawnex::Audio
