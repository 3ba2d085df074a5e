/*
 * Registers the types that hold the player's progress and choices, together with the settings and
 * sound assets around them. Most are plain records known by a full name; the options also name a
 * base, and one wardrobe installer is a scene component. Registration has to come before the
 * options controller is constructed, as it looks for option types only then.
 */
#include "services/options/PlayerProgressTypes.h"

#include <string>

#include "engine/json/RegisterRecord.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/items/ItemSettings.h"
#include "services/items/WeaponProgressSaveData.h"
#include "services/nicknames/CharacterSoundsLibrary.h"
#include "services/nicknames/EnvironmentsSoundsLibrary.h"
#include "services/nicknames/NpcSoundsLibrary.h"
#include "services/nicknames/UiSoundsLibrary.h"
#include "services/options/LanguageOption.h"
#include "services/options/MusicOption.h"
#include "services/options/SoundOption.h"
#include "services/options/UiSoundOption.h"
#include "services/options/VibrationOption.h"
#include "services/wardrobe/AdRewardSkinData.h"
#include "services/wardrobe/WardrobeServiceInstaller.h"
#include "services/wardrobe/WardrobeServiceSD.h"
#include "services/wardrobe/WardrobeServiceScriptableInstaller.h"

namespace Brawnex {

void RegisterPlayerProgressTypes() {
    using engine::RegisterRecord;

    // The options controller finds these through their base, in this order.
    RegisterRecord<Options::LanguageOption, Options::IOption>("Brawnex.Options.LanguageOption");
    // Music, sound and UI sound share the fields of VolumeOption and add none, so only their type
    // and name keep the three records apart. These pairs repeat those in RegisterOptionsTypes; a
    // name changed in one list must change in the other.
    RegisterRecord<Options::MusicOption, Options::IOption>("Brawnex.Options.MusicOption");
    RegisterRecord<Options::SoundOption, Options::IOption>("Brawnex.Options.SoundOption");
    RegisterRecord<Options::UiSoundOption, Options::IOption>("Brawnex.Options.UiSoundOption");
    RegisterRecord<Options::VibrationOption, Options::IOption>("Brawnex.Options.VibrationOption");

    // The wardrobe's saved state, followed by its ad reward data and its settings installer.
    RegisterRecord<Services::Wardrobe::WardrobeServiceSD>(
        "Brawnex.Services.Wardrobe.WardrobeServiceSD");
    RegisterRecord<Services::Wardrobe::AdRewardSkinData>(
        "Brawnex.Services.Wardrobe.AdRewardSkinData");
    RegisterRecord<Services::Wardrobe::WardrobeServiceScriptableInstaller>(
        "Brawnex.Services.Wardrobe.WardrobeServiceScriptableInstaller");
    // This installer sits in a scene, so it is registered as a component under MonoInstaller,
    // unlike the scriptable one above.
    engine::RegisterComponent<Services::Wardrobe::WardrobeServiceInstaller, engine::MonoInstaller>(
        "Brawnex.Services.Wardrobe.WardrobeServiceInstaller");

    // The weapon stock is saved player data, while the item settings are authored.
    RegisterRecord<Items::WeaponProgressSaveData>("Brawnex.Items.WeaponProgressSaveData");
    RegisterRecord<Items::ItemSettings>("Brawnex.Items.ItemSettings");

    // The player's nickname is a bare text record.
    RegisterRecord<std::string>("System.String", "mscorlib");

    // The names follow the C++ namespace Audio, not the nicknames folder the headers live in.
    RegisterRecord<Audio::CharacterSoundsLibrary>("Brawnex.Audio.CharacterSoundsLibrary");
    RegisterRecord<Audio::EnvironmentsSoundsLibrary>("Brawnex.Audio.EnvironmentsSoundsLibrary");
    RegisterRecord<Audio::UiSoundsLibrary>("Brawnex.Audio.UiSoundsLibrary");
    RegisterRecord<Audio::NpcSoundsLibrary>("Brawnex.Audio.NpcSoundsLibrary");
}

}  // namespace Brawnex
