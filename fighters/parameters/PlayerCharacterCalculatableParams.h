#pragma once
// PlayerCharacterCalculatableParams: the player fighter's health and punch
// damage at its saved upgrade levels, computed once when the fighter is built
// (an upgrade bought between battles reaches the next fighter). The other
// values are the computer fighters' and stay zero here.

#include "engine/di/Inject.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::Characters {

class PlayerCharacterCalculatableParams final : public ICharacterCalculatableParamsComponent {
public:
    using Inject =
        engine::InjectCtor<const CharacterBaseParameters&, Services::IPreferenceManager&>;
    PlayerCharacterCalculatableParams(const CharacterBaseParameters& characterBaseParameters,
                                      Services::IPreferenceManager& preferenceManager);

    float Health() const override { return health; }
    float Damage() const override { return damage; }
    float DistanceToDrop() const override { return distanceToDrop; }
    float WeaponPickupSelectionProbability() const override {
        return weaponPickupSelectionProbability;
    }
    Brawnex::TrapPointType TrapPointType() const override { return trapPointType; }
    float Accuracy() const override { return accuracy; }

private:
    float health = 0;
    float damage = 0;
    float distanceToDrop = 0;
    float weaponPickupSelectionProbability = 0;
    Brawnex::TrapPointType trapPointType{};
    float accuracy = 0;
};

}  // namespace Brawnex::Characters
