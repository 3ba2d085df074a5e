#pragma once
// AiCharacterLegacyCalculatableParams: a computer fighter's difficulty, rolled
// once when its sub-container builds it from the player's league (by cups),
// upgrade levels and win streak. The roll makes a weak opponent (levels below
// the player's, no weapons, the weak trap-point table) or a matched one (the
// player's levels, weapons, the middle table), the levels clamped into the
// league's band; health and punch damage follow from the levels. Each read of
// DistanceToDrop, Accuracy and TrapPointType is a fresh weighted draw from the
// rolled tables.
//
// Main thread (the engine's shared random generator).

#include "ai/contracts/AiLeaguePowerTable.h"
#include "engine/di/Inject.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "services/battle/IStatisticsService.h"
#include "services/battle/StatisticsData.h"
#include "services/league/LeagueProgressInstaller.h"

namespace Brawnex::Currency {
class ICurrencyService;
}
namespace Brawnex::Services {
class IPreferenceManager;
}

namespace Brawnex::Characters {

class AiCharacterLegacyCalculatableParams final : public ICharacterCalculatableParamsComponent {
public:
    static constexpr float VERY_WEAK_AI_HEALTH = 30;
    static constexpr float VERY_WEAK_AI_POWER = 8;
    static constexpr float BAD_ACCURACY_VALUE = 0.0f;
    static constexpr float IDEAL_ACCURACY_VALUE = 1.0f;
    static constexpr int STRONG_AI_POWER_OFFSET = 0;
    static constexpr int MATCH_AI_POWER_OFFSET = 0;
    static constexpr int WEAK_AI_POWER_OFFSET = -1;

    using Inject = engine::InjectCtor<const CharacterBaseParameters&, Currency::ICurrencyService&,
                                      const League::LeagueProgressInstaller::LeagueProgress&,
                                      Services::IPreferenceManager&, const AiLeaguePowerTable&,
                                      IStatisticsService<StatisticsData>&>;

    /// Rolls the difficulty. A league the table lacks is logged and rolls a
    /// matched opponent at the player's own levels, with no ideal aim.
    AiCharacterLegacyCalculatableParams(
        const CharacterBaseParameters& characterBaseParameters,
        Currency::ICurrencyService& currencyService,
        const League::LeagueProgressInstaller::LeagueProgress& leagueProgress,
        Services::IPreferenceManager& preferenceManager, const AiLeaguePowerTable& powerTable,
        IStatisticsService<StatisticsData>& statisticsService);

    float Health() const override { return health; }
    float Damage() const override { return damage; }
    /// One draw of the near, medium and far release distances; the medium one
    /// when no distance has a chance.
    float DistanceToDrop() const override;
    /// 1 (ideal aim) or 0, by the rolled chance of ideal accuracy.
    float Accuracy() const override;
    /// 0 for a weak opponent, 1 otherwise.
    float WeaponPickupSelectionProbability() const override {
        return weaponPickupSelectionProbability;
    }
    void SetWeaponPickupSelectionProbability(float value) {
        weaponPickupSelectionProbability = value;
    }
    /// One draw of the aim-point kinds; MiddlePoint when none has a chance.
    Brawnex::TrapPointType TrapPointType() const override;

    /// What the roll chose (for the tuning tools and tests).
    bool IsWeakOpponent() const { return isWeak_; }
    int HealthLevel() const { return healthLevel_; }
    int PowerLevel() const { return powerLevel_; }
    float IdealAccuracyProbability() const { return idealAccuracyProbability; }

private:
    /// The row of a league the table does not hold: no difficulty draw and
    /// no clamp.
    static AiLeaguePower MissingLeagueRow();

    /// The player's level, plus a weak opponent's offset draw, in the row's band.
    int RollLevel(int playerLevel, const AiLeaguePower& row,
                  const std::vector<AiPowerOffset>& weakOffsets) const;

    TrapPointDistanceUseProbability trapPointDistanceUseProbability;
    float idealAccuracyProbability = 0;
    float health = 0;
    float damage = 0;
    float weaponPickupSelectionProbability = 0;
    bool isWeak_ = false;
    int healthLevel_ = 0;
    int powerLevel_ = 0;
};

}  // namespace Brawnex::Characters
