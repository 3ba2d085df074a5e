/*
 * Enters the option records in the type registry with IOption as their base, which is how the
 * options controller discovers them.
 */
#include "services/options/OptionsTypes.h"

#include "engine/json/RegisterRecord.h"
#include "services/options/LanguageOption.h"
#include "services/options/MusicOption.h"
#include "services/options/SoundOption.h"
#include "services/options/UiSoundOption.h"
#include "services/options/VibrationOption.h"

namespace Brawnex::Options {

void RegisterOptionsTypes() {
    using engine::RegisterRecord;
    // Changing one of these strings makes the controller load under a new key, so the player's
    // stored choice is no longer found.
    RegisterRecord<LanguageOption, IOption>("Brawnex.Options.LanguageOption");
    RegisterRecord<MusicOption, IOption>("Brawnex.Options.MusicOption");
    RegisterRecord<SoundOption, IOption>("Brawnex.Options.SoundOption");
    RegisterRecord<UiSoundOption, IOption>("Brawnex.Options.UiSoundOption");
    RegisterRecord<VibrationOption, IOption>("Brawnex.Options.VibrationOption");
}

}  // namespace Brawnex::Options
