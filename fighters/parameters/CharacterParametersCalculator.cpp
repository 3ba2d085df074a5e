/*
 * Computes level values from numbers copied once out of the base parameters. Health and power are
 * linear in the level and found directly, while a price is built step by step from level 1,
 * because each step rounds the one before.
 */
#include "fighters/parameters/CharacterParametersCalculator.h"

#include <cmath>

namespace Brawnex::Characters {

CharacterParametersCalculator::CharacterParametersCalculator(
    const CharacterBaseParameters& parameters)
    : HEALTH_INCREASE_VALUE(20.0f),
      POWER_INCREASE_VALUE(4.0f),
      HEALTH_UPGRADE_COST_MULTIPLIER(0.1f),
      POWER_UPGRADE_COST_MULTIPLIER(0.1f),
      baseHealthValue(parameters.DefaultHealth()),
      baseMightValue(parameters.DefaultDamage()),
      damageMultiplier(parameters.DamageMultiplier()),
      baseHealthCostValue(parameters.HealthUpgradeStarterCost()),
      basePowerCostValue(parameters.DamageUpgradeStarterCost()) {}

// Examples with isHalfUp: 17.5 gives 18, 17.4 gives 17, 0.7 gives 0 because its whole part is
// zero, and -1.5 gives -1 because a negative remainder never reaches 0.5.
int CharacterParametersCalculator::RoundToInt(float value, bool isHalfUp) {
    const double v = value;
    const double whole = std::trunc(v);
    if (whole == 0.0 || !isHalfUp) return static_cast<int>(whole);
    return v - whole >= 0.5 ? static_cast<int>(std::trunc(v + 1.0)) : static_cast<int>(whole);
}

int CharacterParametersCalculator::HealthValue(int level) const {
    const float value =
        HEALTH_INCREASE_VALUE * static_cast<float>(level - 1) + static_cast<float>(baseHealthValue);
    return static_cast<int>(std::trunc(value));
}

int CharacterParametersCalculator::PowerValue(int level) const {
    const float value = damageMultiplier * (POWER_INCREASE_VALUE * static_cast<float>(level - 1) +
                                            static_cast<float>(baseMightValue));
    return RoundToInt(value, true);
}

int CharacterParametersCalculator::HealthUpgradeCost(int level) const {
    return UpgradeCost(baseHealthCostValue, HEALTH_UPGRADE_COST_MULTIPLIER, level);
}

int CharacterParametersCalculator::PowerUpgradeCost(int level) const {
    return UpgradeCost(basePowerCostValue, POWER_UPGRADE_COST_MULTIPLIER, level);
}

// At level 1 or below the loop does not run and the starter cost comes back unrounded.
int CharacterParametersCalculator::UpgradeCost(int starterCost, float multiplier, int level) const {
    int cost = starterCost;
    for (int i = 1; i < level; ++i) {
        const int added = RoundToInt(static_cast<float>(cost) * multiplier, true);
        // For a cost of 250, 25 is added and 275 / 100 = 2.75 goes up to 3, giving 300; the next
        // step makes 330 into 400. Small prices therefore grow by far more than a tenth: 100
        // becomes 200.
        cost = static_cast<int>(std::ceil(static_cast<float>(cost + added) / 100.0f)) * 100;
    }
    return cost;
}

}  // namespace Brawnex::Characters
