/*
 * Reads the saved upgrade levels once, in the constructor, and turns them into fixed health and
 * damage through a temporary CharacterParametersCalculator.
 */
#include "fighters/parameters/PlayerCharacterCalculatableParams.h"

#include "fighters/parameters/CharacterParametersCalculator.h"
#include "fighters/parameters/PlayerParametersProgressSaveState.h"

namespace Brawnex::Characters {

PlayerCharacterCalculatableParams::PlayerCharacterCalculatableParams(
    const CharacterBaseParameters& characterBaseParameters,
    Services::IPreferenceManager& preferenceManager) {
    const CharacterParametersCalculator calculator(characterBaseParameters);
    // The result may be empty; both levels then fall back to 1, which gives the base health and
    // the base damage times its multiplier.
    const auto progress = preferenceManager.LoadValue<PlayerParametersProgressSaveState>();
    const int healthLevel =
        progress ? progress->HealthProgressLevel() : PlayerParametersProgressSaveState::MINIMAL_LVL;
    const int powerLevel =
        progress ? progress->PowerProgressLevel() : PlayerParametersProgressSaveState::MINIMAL_LVL;
    health = static_cast<float>(calculator.HealthValue(healthLevel));
    damage = static_cast<float>(calculator.PowerValue(powerLevel));
}

}  // namespace Brawnex::Characters
