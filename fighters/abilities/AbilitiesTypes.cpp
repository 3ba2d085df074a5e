/*
 * Registers the abilities' settings record and the giant power's record nested in it, as the last
 * group that RegisterFighterTypes runs.
 */
#include "fighters/abilities/AbilitiesTypes.h"

#include "engine/json/RegisterRecord.h"
#include "fighters/abilities/SpecialAbilitiesSettings.h"

namespace Brawnex::Characters {

void RegisterAbilitiesTypes() {
    engine::RegisterRecord<SpecialAbilitiesSettings>("Brawnex.Characters.SpecialAbilitiesSettings");
    engine::RegisterRecord<SpecialAbilitiesSettings::HulkSpecialAbilitySettings>(
        "Brawnex.Characters.SpecialAbilitiesSettings+HulkSpecialAbilitySettings");
}

}  // namespace Brawnex::Characters
