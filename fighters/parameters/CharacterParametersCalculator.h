#pragma once
// CharacterParametersCalculator: a fighter kind's health, punch power and
// upgrade prices by upgrade level (level 1 is the base), from its
// CharacterBaseParameters. Health grows by 20 and power by 4 per level; each
// upgrade costs 10 % more than the last, rounded up to the next hundred.

#include "fighters/parameters/CharacterBaseParameters.h"

namespace Brawnex::Characters {

class CharacterParametersCalculator {
public:
    explicit CharacterParametersCalculator(const CharacterBaseParameters& parameters);

    int HealthValue(int level) const;
    int PowerValue(int level) const;
    /// The price of the upgrade from `level` to the next one.
    int HealthUpgradeCost(int level) const;
    int PowerUpgradeCost(int level) const;

    /// Truncation towards zero; with `isHalfUp`, values of magnitude 1 or
    /// more whose fraction is at least one half round up instead.
    static int RoundToInt(float value, bool isHalfUp);

private:
    int UpgradeCost(int starterCost, float multiplier, int level) const;

    const float HEALTH_INCREASE_VALUE;
    const float POWER_INCREASE_VALUE;
    const float HEALTH_UPGRADE_COST_MULTIPLIER;
    const float POWER_UPGRADE_COST_MULTIPLIER;
    int baseHealthValue;
    int baseMightValue;
    float damageMultiplier;
    int baseHealthCostValue;
    int basePowerCostValue;
};

}  // namespace Brawnex::Characters
